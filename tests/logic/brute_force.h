// An independent search for complete hands, by counts, with no fixed order of
// melds: the truth the judgement's verdict is held against.
#pragma once

#include <array>

namespace reference {

using Counts = std::array<int, 10>; // cells 1..9

// Whether the counts split wholly into triplets and runs (any split at all).
bool splitsIntoMelds(Counts counts);
// The lowest pair value leaving tiles that split into melds; 0 when none does.
int lowestWorkingPair(const Counts& counts);
// Seven distinct values held exactly twice.
bool isSevenPairs(const Counts& counts);

} // namespace reference
