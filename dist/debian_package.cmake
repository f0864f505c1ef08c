# The Debian package: cpack -G DEB in a build configured with -DCMAKE_INSTALL_BINDIR=games gives
# quorvane_<version>_<arch>.deb, the game in /usr/games as Debian puts games.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mahjong tile puzzle with one suit against the clock")
# Lines of the long description stay within 79 characters, for 80-column terminals.
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player puzzle with the 36 tiles of one mahjong suit. Discard and
draw until your fourteen tiles make four melds and a pair, or seven pairs, and
declare the win. Ten winning hands against a 300-second clock clear a game;
the seconds left are the score, and the last ten scores give one of 21 ranks.
Japanese user interface.")
set(CPACK_STRIP_FILES ON)
# Stripped as Debian strips programs: the compilers' notes in .comment and .note go too.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(
            COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quorvane>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
set(CPACK_GENERATOR DEB)
# What lintian cannot tell about this package (read the file for why), where it holds for the
# program installed: lintian_overrides.cmake reads that off the program.
if(CMAKE_INSTALL_BINDIR STREQUAL "games")
    if(NOT CMAKE_NM)
        message(FATAL_ERROR "no nm found: the package's lintian overrides are decided with it")
    endif()
    install(CODE "
        set(QUORVANE_PROGRAM \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quorvane>\")
        set(QUORVANE_NM \"${CMAKE_NM}\")
        set(QUORVANE_OVERRIDES \"${CMAKE_CURRENT_LIST_DIR}/lintian-overrides\")
        set(QUORVANE_OVERRIDES_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/lintian/overrides\")
        include(\"${CMAKE_CURRENT_LIST_DIR}/lintian_overrides.cmake\")")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The game has no mail address of its own: a reserved domain says so rather than inventing one.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quorvane developers <developers@quorvane.invalid>")
# The libraries come from dpkg-shlibdeps; what the program loads at run time it does not see:
# Qt's X11 platform plugin, and the Japanese fonts the game names in place of its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic")

# A package built with the game in bin/ would not be laid out as Debian lays out games.
set(CPACK_QUORVANE_BINDIR ${CMAKE_INSTALL_BINDIR})
# Every time stamp in the package is the changelog's (release.cmake): the same sources give the
# same package, whenever and wherever it is made.
set(CPACK_QUORVANE_SOURCE_DATE_EPOCH ${QUORVANE_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian_package_check.cmake)
# Its modes are the usual ones whatever the umask.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_package_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_package_modes.cmake)

include(CPack)
