# The X session helpers shared by the end-to-end test and the window benchmark: Xvfb of its
# own, child processes tied to their parent, xcb queries and xdotool input. Plain C++ and xcb.
if(NOT TARGET quorvane_xsession)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(QUORVANE_XCB REQUIRED IMPORTED_TARGET xcb)
    add_library(quorvane_xsession STATIC
        ${CMAKE_CURRENT_LIST_DIR}/child_process.h ${CMAKE_CURRENT_LIST_DIR}/child_process.cpp
        ${CMAKE_CURRENT_LIST_DIR}/xvfb_server.h ${CMAKE_CURRENT_LIST_DIR}/xvfb_server.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x_display.h ${CMAKE_CURRENT_LIST_DIR}/x_display.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x_input.h ${CMAKE_CURRENT_LIST_DIR}/x_input.cpp
    )
    target_include_directories(quorvane_xsession PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(quorvane_xsession PUBLIC PkgConfig::QUORVANE_XCB)
endif()
