# The site at home on phones and across tabs: the web app manifest and its icons, the service
# worker that keeps the whole release for offline play, the touch, one-tab and record-file
# modules, and the core's answers about a record file the player loads.
target_sources(quorvane_web PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/record_carry.cpp)

set(pwa_page_files manifest.webmanifest pwa.css offline.js touch.js one_tab.js record_carry.js)
set(pwa_outputs)
foreach(f ${pwa_page_files})
    add_custom_command(OUTPUT ${site}/${f}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/page/${f} ${site}/${f}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/page/${f})
    list(APPEND pwa_outputs ${site}/${f})
endforeach()
# The bulb as the art generator draws it for a home screen.
foreach(size 192 512)
    add_custom_command(OUTPUT ${site}/quorvane-${size}.png
        COMMAND ${CMAKE_COMMAND} -E copy ${assets}/quorvane-${size}.png
                ${site}/quorvane-${size}.png
        DEPENDS ${assets}/quorvane-${size}.png)
    list(APPEND pwa_outputs ${site}/quorvane-${size}.png)
endforeach()

# The worker names every file of the site and a digest of them all, so it is written last,
# once everything else is in place; any change to the site makes it anew.
file(GLOB page_sources ${CMAKE_CURRENT_SOURCE_DIR}/page/*)
add_custom_command(OUTPUT ${site}/sw.js
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_sw.py
            ${CMAKE_CURRENT_SOURCE_DIR}/page/sw.js ${site}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_sw.py ${page_sources} ${art} ${pwa_outputs} quorvane_web)
add_custom_target(site_worker ALL DEPENDS ${site}/sw.js)
add_dependencies(site_worker site quorvane_web)
