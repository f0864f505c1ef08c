// The judgement, worked on the counts of the fourteen tiles: which slot holds which tile never
// changes the outcome, so the counts stand in for the slots.
#include "judgement.h"

namespace logic {

namespace {

// Takes the pair i out and walks the values upward: at each value a triplet when three or more
// remain, then up to two runs that begin there. Gives the number of melds found, and the melds
// in `melds`.
int meldsAfterPair(std::array<int, 10> count, int i, std::array<int, 4>& melds) {
    count[i] -= 2;
    int found = 0;
    // The four melds of a hand take all twelve tiles left; once they are found nothing remains.
    for (int v = 1; v <= 9 && found < 4; ++v) {
        if (count[v] > 2) {
            melds[found++] = 111 * v;
            count[v] -= 3;
        }
        for (int run = 0; run < 2 && v <= 7 && found < 4; ++run) {
            if (count[v] > 0 && count[v + 1] > 0 && count[v + 2] > 0) {
                melds[found++] = 111 * v + 12;
                --count[v];
                --count[v + 1];
                --count[v + 2];
            }
        }
    }
    return found;
}

} // namespace

Judgement 判定(const Hand& hand) {
    const auto& count = hand.tileCount;
    Judgement result;

    // Four melds and a pair: the lowest pair that leaves four melds.
    for (int i = 1; i <= 9; ++i) {
        std::array<int, 4> melds{};
        if (count[i] > 1 && meldsAfterPair(count, i, melds) == 4) {
            result.agariFlag = 1;
            result.pairTile = i;
            result.melds = melds;
            return result;
        }
    }

    // Else seven pairs: values held exactly twice, so four of a kind is not two pairs.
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
    return result;
}

} // namespace logic
