// The hand descriptions as plain C functions, for the WebAssembly build's tests under Node.js.
#include "logic_lines.h"

#include <string>

namespace {
std::string lastLine; // the text handed out stays valid until the next call
}

extern "C" {

const char* qv_fourteen_line(const char* digits) {
    lastLine = web::fourteenLine(digits);
    return lastLine.c_str();
}

const char* qv_thirteen_line(const char* digits) {
    lastLine = web::thirteenLine(digits);
    return lastLine.c_str();
}
}
