// The judgement of fourteen tiles and the five results it leaves behind.
#pragma once

#include "hand.h"

#include <array>
#include <string>

namespace logic {

// Kept between calls: a call rewrites only the fields its rules touch, so
// melds of a failed pair try and an old pairsText can outlive the call.
struct Judgement {
    int agariFlag = 0;          // 1: the fourteen are complete
    int sevenPairsFlag = 0;     // 1: complete as seven pairs only
    int pairTile = 0;           // the pair of a four-melds success
    std::array<int, 4> melds{}; // 111 * v for a triplet, e.g. 123 for a run
    std::string pairsText;      // every value held twice, e.g. "11 22 33 44 55 77 88 "
};

// Four melds and a pair (lowest working pair; at each value a triplet, then up
// to two runs), or else seven distinct pairs. Reads hand.tileCount only, which
// must count the fourteen tiles hand.hand[0..13].
void 判定(const Hand& hand, Judgement& result);

} // namespace logic
