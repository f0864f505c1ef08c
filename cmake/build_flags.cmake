# Every flag the game is compiled and linked with, in one place: the warnings, the sanitizers
# of a checking build, and Debian's hardening. The flags Debian's hardening gives are written to
# build_flags.sh in the build directory as well, where the package check reads them.

# Warnings, everywhere.
add_compile_options(-Wall -Wextra -Wpedantic)

option(QUORVANE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(QUORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Optimised builds (Release, RelWithDebInfo) take the flags Debian builds its own packages with,
# from dpkg-buildflags where it is installed, so that what a player builds is what the package
# holds: the hardening (stack protector, fortified calls, read-only relocations bound at start,
# and on newer releases stack clash and control-flow protection) and the map that writes the
# checkout's path as "." in what is compiled. Each release has its own set, so it is asked for,
# never written down. Debug builds keep their own flags: fortified calls need optimisation,
# and the sanitizers bring their own checks.
option(QUORVANE_DEBIAN_FLAGS "Optimised builds use the flags of dpkg-buildflags, where installed"
       ON)
# All the hardening, as Debian's packages ask for it.
set(QUORVANE_HARDENING "hardening=+all")
# A compiler for another machine (emscripten's, for a web page) takes none of the host's flags.
if(NOT CMAKE_CROSSCOMPILING)
    find_program(QUORVANE_DPKG_BUILDFLAGS dpkg-buildflags)
endif()
file(REMOVE ${PROJECT_BINARY_DIR}/build_flags.sh)
if(QUORVANE_DEBIAN_FLAGS AND QUORVANE_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        # The path mapped is the checkout, whatever directory cmake is started from.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env
                    "DEB_BUILD_MAINT_OPTIONS=${QUORVANE_HARDENING} $ENV{DEB_BUILD_MAINT_OPTIONS}"
                    "DEB_BUILD_PATH=${PROJECT_SOURCE_DIR}"
                    ${QUORVANE_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(debian_${kind} ${flags})
        string(APPEND flags_sh "QUORVANE_${kind}='${flags}'\n")
    endforeach()
    # The same flags for a shell: what the package check compiles its probe with.
    string(REPLACE ";" " " flags_sh "${flags_sh}")
    file(WRITE ${PROJECT_BINARY_DIR}/build_flags.sh
         "# Written by cmake/build_flags.cmake: Debian's hardened flags of this build.\n${flags_sh}")
    # The build directory likewise, as "build", so that its name and place do not matter either.
    if(debian_CXXFLAGS MATCHES "-ffile-prefix-map=")
        list(APPEND debian_CXXFLAGS -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
    endif()
    message(STATUS "Optimised builds use dpkg-buildflags: ${debian_CPPFLAGS};${debian_CXXFLAGS}; "
                   "linking ${debian_LDFLAGS}")
    # After CMake's own flags for the build type, so that Debian's -O2 is the one that counts.
    set(optimised $<CONFIG:Release,RelWithDebInfo>)
    add_compile_options("$<${optimised}:${debian_CPPFLAGS};${debian_CXXFLAGS}>")
    add_link_options("$<${optimised}:${debian_LDFLAGS}>")
endif()
