// The record carried in and out of the browser edition as a file: the core's reader over a
// file the player chose, before the page takes it as the record.
#include "logic/counts.h"
#include "record/record_text.h"

#include <emscripten/emscripten.h>
#include <optional>
#include <string>

namespace {

std::string chosen; // the file's text as the page hands it over, piece by piece
std::string read;   // what qv_record_read handed out, valid until the next call

std::string line(const std::optional<int>& value) {
    return (value ? std::to_string(*value) : std::string()) + "\r\n";
}

} // namespace

extern "C" {

// The most bytes of a record file that the reader looks at.
EMSCRIPTEN_KEEPALIVE int qv_record_max_bytes() {
    return static_cast<int>(record::kMaxRecordBytes);
}

// One more piece of the chosen file's text. The page hands it over in small pieces, as each
// passes through the small stack of the WebAssembly module.
EMSCRIPTEN_KEEPALIVE void qv_record_chunk(const char* piece) {
    chosen += piece;
}

// The chosen file read as the game reads its record file at startup, written back as twelve
// lines, each the value that was read or empty: the same record to the reader, in the form
// the game writes. Forgets the chosen text.
EMSCRIPTEN_KEEPALIVE const char* qv_record_read() {
    const record::Record values = record::parseRecord(chosen);
    chosen.clear();
    read = line(values.historyPos);
    for (const std::optional<int>& slot : values.history) {
        read += line(slot);
    }
    read += line(values.tileSet);
    return read.c_str();
}
}
