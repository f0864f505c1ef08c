// The judgement, worked on the counts of the fourteen tiles: which slot holds which tile never
// changes the outcome, so the counts stand in for the slots.
#include "judgement.h"

namespace logic {

namespace {

// Takes the pair i out and walks the values upward: at each value a triplet when three or more
// remain, then up to two runs that begin there. Each meld goes into result.melds as it is
// found, whether the pair works or not. Gives the number of melds found.
int meldsAfterPair(std::array<int, 10> count, int i, Judgement& result) {
    count[i] -= 2;
    int found = 0;
    // The four melds of a hand take all twelve tiles left; once they are found nothing remains.
    for (int v = 1; v <= 9 && found < 4; ++v) {
        if (count[v] > 2) {
            result.melds[found++] = 111 * v;
            count[v] -= 3;
        }
        for (int run = 0; run < 2 && v <= 7 && found < 4; ++run) {
            if (count[v] > 0 && count[v + 1] > 0 && count[v + 2] > 0) {
                result.melds[found++] = 111 * v + 12;
                --count[v];
                --count[v + 1];
                --count[v + 2];
            }
        }
    }
    return found;
}

} // namespace

void 判定(const Hand& hand, Judgement& result) {
    const auto& count = hand.tileCount;
    result.agariFlag = 0;
    result.sevenPairsFlag = 0;

    // Four melds and a pair: the lowest pair that leaves four melds.
    for (int i = 1; i <= 9; ++i) {
        if (count[i] > 1 && meldsAfterPair(count, i, result) == 4) {
            result.agariFlag = 1;
            result.pairTile = i;
            return;
        }
    }

    // Else seven pairs: values held exactly twice, so four of a kind is not two pairs.
    result.pairsText.clear();
    int pairs = 0;
    for (int i = 1; i <= 9; ++i) {
        if (count[i] == 2) {
            ++pairs;
            result.pairsText.append(2, static_cast<char>('0' + i));
            result.pairsText += ' ';
        }
    }
    if (pairs == 7) {
        result.sevenPairsFlag = 1;
        result.agariFlag = 1;
    }
}

} // namespace logic
