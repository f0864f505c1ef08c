// The game's own lines on stderr: "quorvane: " and the text, one write per line, so that two
// programs writing at once never interleave inside a line. Through stdio rather than the C++
// streams: those would set up their locale at every start, for a line that is rarely written.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace record {

inline void sayOnStderr(std::string_view text) {
    std::string line = "quorvane: ";
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace record
