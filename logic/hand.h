// The tiles of a deal as plain numbers: the wall, the fourteen-tile hand,
// the count of each value and the draw position.
#pragma once

#include "counts.h"
#include "random_source.h"

#include <array>

namespace logic {

inline constexpr int kWallSize = 36;
inline constexpr int kFirstDraw = 14; // the cell of a deal's first drawn tile

struct Hand {
    // wall[1..36]; cell 0 is never used, so indices read as the rules state them.
    std::array<int, kWallSize + 1> wall{};
    // Index in wall of the tile that the next draw takes: 15 after a deal, 37 once the 23rd
    // draw has been taken.
    int wallPos = 0;
    // hand[0] is the drawn tile; hand[1..13] the held tiles, ascending after ソート.
    std::array<int, kTileSlots> hand{};
    // tileCount[1..9] over all fourteen tiles; cell 0 unused.
    std::array<int, 10> tileCount{};

    // Initial order 2,3,...,9,1 four times over; once per run.
    void buildWall();
    // 36 swaps of two independently drawn cells (not a full permutation).
    void shuffleWall(RandomSource& random);
    // hand[1..13] = wall[1..13], then ソート draws wall[14]: the same deal from the same wall.
    void dealHand();
    // Recount, sort the thirteen and draw wall[wallPos] into slot 0, moving on to the next.
    void ソート();
    // The tile in slot k leaves the game; the drawn tile takes its place and the next is drawn.
    // With no tile left to draw nothing changes and the answer is false.
    bool discardTile(int k);
    // The number of the current draw as the player is shown it: 1 after a deal, up to 23.
    int drawNumber() const { return wallPos - kFirstDraw; }
    // After the 23rd draw no tile is left to draw.
    bool wallUsedUp() const { return wallPos > kWallSize; }
};

} // namespace logic
