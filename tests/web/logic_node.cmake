# The hand logic as a Node.js module, for web_logic_wasm: what every hand gives in the
# WebAssembly build, compared with the native build's answers. Included by the site's build
# (web/CMakeLists.txt), which builds it with emcc beside the site.
add_executable(quorvane_logic_node
    ${CMAKE_CURRENT_LIST_DIR}/logic_lines.h ${CMAKE_CURRENT_LIST_DIR}/logic_lines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logic_exports.cpp)
target_link_libraries(quorvane_logic_node PRIVATE quorvane_logic)
set_target_properties(quorvane_logic_node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
target_link_options(quorvane_logic_node PRIVATE ${QUORVANE_WASM_LINK}
    -sENVIRONMENT=node -sEXPORT_NAME=createLogic
    "-sEXPORTED_FUNCTIONS=_qv_fourteen_line,_qv_thirteen_line")
