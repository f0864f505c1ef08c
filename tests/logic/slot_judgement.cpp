// The judgement and waits search done literally: a scratch copy of the slots,
// tiles taken by setting their slots to 0, melds written as they are found.
#include "slot_judgement.h"

#include <algorithm>
#include <array>

namespace reference {

namespace {

using Scratch = std::array<int, 14>;

int countOf(const Scratch& scratch, int v) {
    return static_cast<int>(std::count(scratch.begin(), scratch.end(), v));
}

bool holds(const Scratch& scratch, int v) {
    return std::find(scratch.begin(), scratch.end(), v) != scratch.end();
}

// Sets the first `times` slots holding v to 0, in slot order.
void takeFirst(Scratch& scratch, int v, int times) {
    for (int k = 0; k < 14 && times > 0; ++k) {
        if (scratch[k] == v) {
            scratch[k] = 0;
            --times;
        }
    }
}

void tryTriplet(Scratch& scratch, int v, logic::Judgement& result, int& meldCount) {
    if (countOf(scratch, v) > 2) {
        result.melds.at(meldCount) = 111 * v;
        ++meldCount;
        takeFirst(scratch, v, 3);
    }
}

void tryRun(Scratch& scratch, int v, logic::Judgement& result, int& meldCount) {
    if (holds(scratch, v) && holds(scratch, v + 1) && holds(scratch, v + 2)) {
        result.melds.at(meldCount) = 100 * v + 10 * (v + 1) + (v + 2);
        ++meldCount;
        takeFirst(scratch, v, 1);
        takeFirst(scratch, v + 1, 1);
        takeFirst(scratch, v + 2, 1);
    }
}

} // namespace

void slotJudgement(const logic::Hand& hand, logic::Judgement& result) {
    result.agariFlag = 0;
    result.sevenPairsFlag = 0;

    for (int i = 1; i <= 9; ++i) {
        Scratch scratch = hand.hand;
        if (hand.tileCount[i] > 1) {
            int meldCount = 0;
            takeFirst(scratch, i, 2);
            for (int v = 1; v <= 7; ++v) {
                tryTriplet(scratch, v, result, meldCount);
                tryRun(scratch, v, result, meldCount);
                tryRun(scratch, v, result, meldCount);
            }
            tryTriplet(scratch, 8, result, meldCount);
            tryTriplet(scratch, 9, result, meldCount);
            if (meldCount == 4) {
                result.agariFlag = 1;
                result.pairTile = i;
                return;
            }
        }
    }

    result.pairsText = "";
    int n = 0;
    for (int i = 1; i <= 9; ++i) {
        if (hand.tileCount[i] == 2) {
            ++n;
            const char digit = static_cast<char>('0' + i);
            result.pairsText += digit;
            result.pairsText += digit;
            result.pairsText += ' ';
        }
    }
    if (n == 7) {
        result.sevenPairsFlag = 1;
        result.agariFlag = 1;
    }
}

std::string stepwiseFindWaits(logic::Hand& hand, logic::Judgement& result, JudgeFn judge) {
    hand.tileCount[hand.hand[0]] -= 1;
    std::string w;
    for (int i = 1; i <= 9; ++i) {
        if (hand.tileCount[i] != 4) {
            hand.hand[0] = i;
            hand.tileCount[i] += 1;
            judge(hand, result);
            hand.tileCount[i] -= 1;
            if (result.agariFlag == 1) {
                w += ' ';
                w += static_cast<char>('0' + i);
            }
        }
    }
    return w;
}

} // namespace reference
