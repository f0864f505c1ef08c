# Read by cpack for each generator: a Debian package keeps the game in /usr/games.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_QUORVANE_BINDIR STREQUAL "games")
    message(FATAL_ERROR "cpack: the Debian package needs a build configured with "
                        "-DCMAKE_INSTALL_BINDIR=games (this one has ${CPACK_QUORVANE_BINDIR})")
endif()
