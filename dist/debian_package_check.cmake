# Read by cpack for each generator: a Debian package keeps the game in /usr/games, and the
# archives' time stamps are the changelog's, as Debian's tools take SOURCE_DATE_EPOCH from it.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_QUORVANE_SOURCE_DATE_EPOCH})
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_QUORVANE_BINDIR STREQUAL "games")
    message(FATAL_ERROR "cpack: the Debian package needs a build configured with "
                        "-DCMAKE_INSTALL_BINDIR=games (this one has ${CPACK_QUORVANE_BINDIR})")
endif()
