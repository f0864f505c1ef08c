// The judgement of fourteen tiles and what it finds.
#pragma once

#include "hand.h"

#include <array>
#include <string>

namespace logic {

// How the fourteen are complete, or that they are not. The melds and the pair are those of a
// four-melds success, pairsText that of a hand without one.
struct Judgement {
    int agariFlag = 0;          // 1: the fourteen are complete
    int sevenPairsFlag = 0;     // 1: complete as seven pairs only
    int pairTile = 0;           // the pair of a four-melds success
    std::array<int, 4> melds{}; // 111 * v for a triplet, e.g. 123 for a run
    std::string pairsText;      // every value held twice, e.g. "11 22 33 44 55 77 88 "

    // The one way to ask whether the fourteen make a winning hand.
    bool complete() const { return agariFlag == 1; }
};

// Four melds and a pair (lowest working pair; at each value a triplet, then up
// to two runs), or else seven distinct pairs. Reads hand.tileCount only, which
// must count the fourteen tiles hand.hand[0..13].
Judgement 判定(const Hand& hand);

} // namespace logic
