// The text of the record file: reading its twelve values and writing them back.
#pragma once

#include "logic/counts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace record {

// What a record file gave. An empty optional is a value that was missing or empty, or
// content the game never writes (text, fractions, signs, a score above logic::kGameSeconds,
// a tile set outside 0..logic::kTileSets - 1), which counts as empty rather than as a wrong
// number.
struct Record {
    std::optional<int> historyPos;
    std::array<std::optional<int>, logic::kHistorySize> history; // slots 1..10 at indices 0..9
    std::optional<int> tileSet;

    bool operator==(const Record&) const = default;
};

// The game writes about fifty bytes; only this many bytes at the head of a file are
// looked at, the rest counts as if the file ended there, except that an item the cap
// cuts counts as damaged. Keeps a huge or endless file from being loaded or scanned.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{64} * 1024;

// More digits than this, leading zeros aside, make an item that is not a number (no score
// needs more than three; the cap keeps the value within int).
inline constexpr int kMaxItemDigits = 9;

// Reads historyPos, history(1..10) and tileSet in that order, one item each, testing for
// the end of the text before every read. An item starts after leading blanks and ends at
// a comma or at the end of its line (CR LF, LF or CR); nothing after the twelfth item is
// read. Of a text longer than kMaxRecordBytes only the byte after the cap is looked at,
// to tell whether the item that reaches the cap goes on past it.
Record parseRecord(std::string_view bytes);
// The same, and the numbers (1..12) of the values that held content the game never
// writes, or were cut by the cap, and were read as empty.
Record parseRecord(std::string_view bytes, std::vector<int>& rejected);

// The twelve lines the game writes, CR LF after each, slot 1 first; the last line is
// empty when there is no tile set. Values are whole numbers of 0 or more.
std::string formatRecord(int historyPos, const std::array<int, logic::kHistorySize>& history,
                         std::optional<int> tileSet);

} // namespace record
