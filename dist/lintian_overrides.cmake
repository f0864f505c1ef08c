# Run when the game is installed (install(CODE) in debian_package.cmake, after the program and
# its stripping): installs dist/lintian-overrides only where what it says holds for the program
# just installed, read off the program itself, so that lintian finds no override it does not use.
#   QUORVANE_PROGRAM   the installed program
#   QUORVANE_NM        nm of the toolchain
#   QUORVANE_OVERRIDES dist/lintian-overrides
#   QUORVANE_OVERRIDES_DIR where lintian looks for them, under the installation prefix
#
# Its one line: the program has no checked (__*_chk) call for fortification to find. Whether
# the compiler turns a call into a checked one depends on the code, the compiler and the
# fortification level of the release, so neither the release nor the build type decides but
# the program's dynamic imports: with a checked call imported, lintian has nothing to say and
# the override stays out. The program is the same for the same sources, and so is the package.
execute_process(
    COMMAND "${QUORVANE_NM}" -D --undefined-only "${QUORVANE_PROGRAM}"
    OUTPUT_VARIABLE imports
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT imports MATCHES "(^|\n) *U __[A-Za-z0-9_]+_chk(@|\n|$)")
    file(INSTALL DESTINATION "${QUORVANE_OVERRIDES_DIR}" TYPE FILE RENAME quorvane
         FILES "${QUORVANE_OVERRIDES}")
endif()
