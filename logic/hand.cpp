// Wall, deal, sort and discard.
#include "hand.h"

namespace logic {

void Hand::buildWall() {
    for (int i = 1; i <= kWallSize; ++i) {
        // e.g. i = 9, 18, 27 and 36 give 1, and i = 1 gives 2, so each value 1..9 lands in the
        // wall four times.
        wall[i] = (i % 9) + 1;
    }
}

void Hand::shuffleWall(RandomSource& random) {
    for (int n = 0; n < kWallSize; ++n) {
        // a is drawn before b; each is 1..36 and may coincide, wasting the swap.
        const int a = 1 + static_cast<int>(kWallSize * random.next());
        const int b = 1 + static_cast<int>(kWallSize * random.next());
        std::swap(wall[a], wall[b]);
    }
}

void Hand::dealHand() {
    // ソート then draws wall[14] into slot 0 and leaves wallPos at 15.
    wallPos = kFirstDraw;
    for (int k = 1; k < kTileSlots; ++k) {
        hand[k] = wall[k];
    }
    ソート();
}

void Hand::ソート() {
    tileCount.fill(0);
    for (int k = 1; k < kTileSlots; ++k) {
        // Only the thirteen held tiles are counted here; the drawn tile is added once it has been
        // drawn.
        ++tileCount[hand[k]];
    }
    int n = 0;
    for (int v = 1; v <= 9; ++v) {
        for (int c = 0; c < tileCount[v]; ++c) {
            hand[++n] = v;
        }
    }
    hand[0] = wall[wallPos++];
    ++tileCount[hand[0]];
}

bool Hand::discardTile(int k) {
    if (wallUsedUp()) {
        return false;
    }
    // With k = 0 the drawn tile itself is the one discarded.
    hand[k] = hand[0];
    ソート();
    return true;
}

} // namespace logic
