// The hand descriptions shared by the native and the WebAssembly builds.
#include "logic_lines.h"

#include "logic/hand.h"
#include "logic/hand_text.h"
#include "logic/judgement.h"
#include "logic/waits.h"

#include <algorithm>

namespace web {

namespace {

// Line breaks inside a message would split the line: CR and LF are written as \r and \n.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Fills hand[1..13] with the held digits in order and hand[0] with the drawn tile, and counts each
// value in tileCount by its value as index. For example, "1112223334445" with drawn 5 gives
// tileCount[1] = 3 and tileCount[5] = 2. Callers pass only digits already checked by wellFormed,
// so every index is between 1 and 9.
logic::Hand handOf(std::string_view thirteen, int drawn) {
    logic::Hand h;
    int slot = 0;
    for (const char d : thirteen) {
        const int v = d - '0';
        h.hand[static_cast<std::size_t>(++slot)] = v;
        ++h.tileCount[static_cast<std::size_t>(v)];
    }
    h.hand[0] = drawn;
    ++h.tileCount[static_cast<std::size_t>(drawn)];
    return h;
}

// A hand is accepted only at exactly `size` characters, each '1' to '9'. An empty view, a '0' or
// any other character gives "bad hand" upstream.
bool wellFormed(std::string_view digits, std::size_t size) {
    if (digits.size() != size) {
        return false;
    }
    for (const char d : digits) {
        if (d < '1' || d > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string fourteenLine(std::string_view digits) {
    if (!wellFormed(digits, 14)) {
        return "bad hand";
    }
    // The first thirteen digits are the held tiles and the fourteenth is the drawn tile.
    const logic::Hand h = handOf(digits.substr(0, 13), digits[13] - '0');
    const logic::Judgement r = logic::判定(h);
    std::string line = "agari " + std::to_string(r.agariFlag) + " seven " +
                       std::to_string(r.sevenPairsFlag) + " pair " + std::to_string(r.pairTile) +
                       " melds";
    for (const int code : r.melds) {
        line += ' ' + std::to_string(code);
    }
    line += " pairs \"" + r.pairsText + "\"";
    // The message is escaped so that its line breaks stay inside this one output line.
    if (r.agariFlag == 1) {
        line += " text \"" + escaped(logic::agariMessage(r)) + "\"";
    }
    return line;
}

std::string thirteenLine(std::string_view digits) {
    if (!wellFormed(digits, 13)) {
        return "bad hand";
    }
    // Thirteen tiles can hold at most three values four times, so this stops at 4 or lower. For
    // example, "1111222233334" gives drawn = 4.
    int drawn = 1;
    while (drawn <= 9 && std::count(digits.begin(), digits.end(), '0' + drawn) == 4) {
        ++drawn;
    }
    const logic::Hand h = handOf(digits, drawn);
    return "waits \"" + logic::findWaits(h) + "\" text \"" + escaped(logic::notAgariMessage(h)) +
           "\"";
}

} // namespace web
