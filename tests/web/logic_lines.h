// One line of text per hand: everything the rules say of it (judgement, waits and the texts a
// player reads), written the same way by the native build and by the WebAssembly build so
// that the two can be compared line by line.
#pragma once

#include <string>
#include <string_view>

namespace web {

// Fourteen tile values as ascending digits, e.g. "11122233344455"; the last is the drawn tile.
// Gives the judgement, the melds or pairs found, and the text a discard from it would show.
std::string fourteenLine(std::string_view digits);

// Thirteen held tiles as ascending digits; the drawn tile is the lowest value not held four
// times, which the waits search never reads. Gives the waits and the wrong declaration's text.
std::string thirteenLine(std::string_view digits);

} // namespace web
