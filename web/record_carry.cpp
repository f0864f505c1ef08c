// The record carried in and out of the browser edition as a file: what the page asks the
// core's reader about a file the player chose, before it takes the file as the record.
#include "record/record_text.h"

#include <emscripten/emscripten.h>
#include <string_view>

extern "C" {

// The most bytes of a record file that the reader looks at.
EMSCRIPTEN_KEEPALIVE int qv_record_max_bytes() {
    return static_cast<int>(record::kMaxRecordBytes);
}

// How many of the twelve values `text` gives as numbers, read as the game reads its record
// file at startup. A text that gives none is no record at all.
EMSCRIPTEN_KEEPALIVE int qv_record_values(const char* text) {
    const record::Record read = record::parseRecord(std::string_view(text));
    int values = (read.historyPos ? 1 : 0) + (read.tileSet ? 1 : 0);
    for (const auto& slot : read.history) {
        values += slot ? 1 : 0;
    }
    return values;
}
}
