# Optimised builds (Release, RelWithDebInfo) take the flags Debian builds its own packages with,
# from dpkg-buildflags where it is installed, so that what a player builds is what the package
# holds: the hardening (stack protector, fortified calls, read-only relocations bound at start,
# and on newer releases stack clash and control-flow protection) and the map that writes the
# checkout's path as "." in what is compiled. Each release has its own set, so it is asked for,
# never written down. Debug builds keep their own flags: fortified calls need optimisation,
# and the sanitizers bring their own checks.
option(QUORVANE_DEBIAN_FLAGS "Optimised builds use the flags of dpkg-buildflags, where installed"
       ON)
find_program(QUORVANE_DPKG_BUILDFLAGS dpkg-buildflags)
if(QUORVANE_DEBIAN_FLAGS AND QUORVANE_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        # All the hardening, as Debian's packages ask for it; the path mapped is the checkout,
        # whatever directory cmake is started from.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env
                    "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
                    "DEB_BUILD_PATH=${PROJECT_SOURCE_DIR}"
                    ${QUORVANE_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(debian_${kind} ${flags})
    endforeach()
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
