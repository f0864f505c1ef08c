// libFuzzer target: any bytes as a record file, and the invariants of reading and writing.
#include "logic/counts.h"
#include "record/record_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

bool within(const std::optional<int>& v, int low, int high) {
    return !v || (*v >= low && *v <= high);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const record::Record r = record::parseRecord(bytes);

    // Only what the game can write survives the reading.
    check(within(r.historyPos, 0, 999'999'999));
    for (const auto& slot : r.history) {
        check(within(slot, 0, logic::kGameSeconds));
    }
    check(within(r.tileSet, 0, logic::kTileSets - 1));

    // Of the bytes past the cap only the first is looked at, and the cap never makes up a
    // value: each one is what the head alone gives, or empty where the cap cut it.
    if (size > record::kMaxRecordBytes) {
        check(record::parseRecord(bytes.substr(0, record::kMaxRecordBytes + 1)) == r);
        const record::Record head = record::parseRecord(bytes.substr(0, record::kMaxRecordBytes));
        check(!r.historyPos || r.historyPos == head.historyPos);
        for (std::size_t i = 0; i < r.history.size(); ++i) {
            check(!r.history[i] || r.history[i] == head.history[i]);
        }
        check(!r.tileSet || r.tileSet == head.tileSet);
    }

    // Settle as the startup does, write, and read back: the same values, twelve lines.
    const int pos = r.historyPos && *r.historyPos >= 1 && *r.historyPos <= 10 ? *r.historyPos : 1;
    std::array<int, 10> history{};
    for (std::size_t i = 0; i < history.size(); ++i) {
        history[i] = r.history[i].value_or(0);
    }
    const std::string text = record::formatRecord(pos, history, r.tileSet);
    record::Record settled;
    settled.historyPos = pos;
    for (std::size_t i = 0; i < history.size(); ++i) {
        settled.history[i] = history[i];
    }
    settled.tileSet = r.tileSet;
    check(record::parseRecord(text) == settled);

    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        check((c >= '0' && c <= '9') || c == '\r' || c == '\n');
        if (c == '\n') {
            check(i > 0 && text[i - 1] == '\r');
            ++lineEnds;
        }
    }
    check(lineEnds == 12);

    // Whatever follows the twelfth line is never read.
    std::string extended = text;
    extended.append(bytes.substr(0, 4096));
    check(record::parseRecord(extended) == settled);
    return 0;
}
