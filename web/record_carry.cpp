// The record carried in and out of the browser edition as a file: the core's reader over a
// file the player chose, before the page takes it as the record.
#include "logic/counts.h"
#include "record/record_text.h"

#include <emscripten/emscripten.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string read; // what qv_record_read handed out, valid until the next call

std::string line(const std::optional<int>& value) {
    return (value ? std::to_string(*value) : std::string()) + "\r\n";
}

} // namespace

extern "C" {

// The most bytes of a record file that the reader looks at.
EMSCRIPTEN_KEEPALIVE int qv_record_max_bytes() {
    return static_cast<int>(record::kMaxRecordBytes);
}

// The chosen file's `length` bytes, handed over through the heap, read as the game reads its
// record file at startup; written back as twelve lines, each the value that was read or
// empty: the same record to the reader, in the form the game writes.
EMSCRIPTEN_KEEPALIVE const char* qv_record_read(const char* bytes, int length) {
    const record::Record values =
        record::parseRecord(std::string_view(bytes, static_cast<std::size_t>(length)));
    read = line(values.historyPos);
    for (const std::optional<int>& slot : values.history) {
        read += line(slot);
    }
    read += line(values.tileSet);
    return read.c_str();
}
}
