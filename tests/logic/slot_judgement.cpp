// The judgement done literally: a scratch copy of the slots, tiles taken by setting their
// slots to 0, melds written as they are found.
#include "slot_judgement.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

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

void tryTriplet(Scratch& scratch, int v, std::array<int, 4>& melds, int& meldCount) {
    if (countOf(scratch, v) > 2) {
        melds.at(meldCount) = 111 * v;
        ++meldCount;
        takeFirst(scratch, v, 3);
    }
}

void tryRun(Scratch& scratch, int v, std::array<int, 4>& melds, int& meldCount) {
    if (holds(scratch, v) && holds(scratch, v + 1) && holds(scratch, v + 2)) {
        melds.at(meldCount) = 100 * v + 10 * (v + 1) + (v + 2);
        ++meldCount;
        takeFirst(scratch, v, 1);
        takeFirst(scratch, v + 1, 1);
        takeFirst(scratch, v + 2, 1);
    }
}

} // namespace

logic::Judgement slotJudgement(const logic::Hand& hand) {
    logic::Judgement result;
    for (int i = 1; i <= 9; ++i) {
        Scratch scratch = hand.hand;
        if (hand.tileCount[i] > 1) {
            std::array<int, 4> melds{};
            int meldCount = 0;
            takeFirst(scratch, i, 2);
            for (int v = 1; v <= 7; ++v) {
                tryTriplet(scratch, v, melds, meldCount);
                tryRun(scratch, v, melds, meldCount);
                tryRun(scratch, v, melds, meldCount);
            }
            tryTriplet(scratch, 8, melds, meldCount);
            tryTriplet(scratch, 9, melds, meldCount);
            if (meldCount == 4) {
                result.agariFlag = 1;
                result.pairTile = i;
                result.melds = melds;
                return result;
            }
        }
    }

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
    return result;
}

std::string agariText(const logic::Judgement& result) {
    std::string text = "上がっています。\r\n\r\n";
    if (result.sevenPairsFlag == 1) {
        return text + result.pairsText;
    }
    // Each group keyed by its lowest value; the pair's key sorts before a meld's of that value.
    std::vector<std::pair<int, std::string>> groups;
    groups.emplace_back(2 * result.pairTile,
                        std::string(2, static_cast<char>('0' + result.pairTile)));
    for (const int code : result.melds) {
        groups.emplace_back(2 * (code / 100) + 1, std::to_string(code));
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < groups.size(); ++k) {
        text += (k == 0 ? "" : " ") + groups[k].second;
    }
    return text;
}

} // namespace reference
