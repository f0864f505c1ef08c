// The tiles of a deal as plain numbers: the wall, the fourteen-tile hand,
// the count of each value and the draw position.
#pragma once

#include "random_source.h"

#include <array>

namespace logic {

inline constexpr int kWallSize = 36;
inline constexpr int kWallUsedUp = 37; // wallPos once the 23rd draw has been taken

struct Hand {
    // wall[1..36]; cell 0 is never used, so indices read as the rules state them.
    std::array<int, kWallSize + 1> wall{};
    // Index in wall of the tile that the next draw takes (14..37 in a deal).
    int wallPos = 0;
    // hand[0] is the drawn tile; hand[1..13] the held tiles, ascending after ソート.
    std::array<int, 14> hand{};
    // tileCount[1..9] over all fourteen tiles; cell 0 unused.
    std::array<int, 10> tileCount{};

    // Initial order 2,3,...,9,1 four times over; once per run.
    void buildWall();
    // 36 swaps of two independently drawn cells (not a full permutation).
    void shuffleWall(RandomSource& random);
    // wallPos = 14, hand[1..13] = wall[1..13], then ソート.
    void dealHand();
    // Recount, sort the thirteen and draw wall[wallPos] into slot 0.
    void ソート();
    // The tile in slot k leaves the game; the drawn tile takes its place.
    void discardTile(int k);
};

} // namespace logic
