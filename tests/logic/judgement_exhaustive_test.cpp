// Every possible hand of fourteen and of thirteen tiles: the fast judgement and
// waits search against an independent brute force and against the literal steps,
// with every text a player reads of them.
#include "brute_force.h"
#include "logic/hand_text.h"
#include "logic/judgement.h"
#include "logic/waits.h"
#include "slot_judgement.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using reference::Counts;

// Stops a test after this many bad hands instead of flooding the log.
constexpr int kMaxReported = 10;

// Every way to hold `total` tiles with 0..maxCount of each value, in
// lexicographic order.
std::vector<Counts> allCounts(int total, int maxCount = 4) {
    std::vector<Counts> out;
    Counts c{};
    std::function<void(int, int)> fill = [&](int v, int left) {
        if (v == 10) {
            if (left == 0) {
                out.push_back(c);
            }
            return;
        }
        for (int n = 0; n <= maxCount && n <= left; ++n) {
            c[v] = n;
            fill(v + 1, left - n);
        }
        c[v] = 0;
    };
    fill(1, total);
    return out;
}

// The thirteen held tiles ascending in slots 1..13, the drawn tile in slot 0.
logic::Hand handOf(const Counts& thirteen, int drawn) {
    logic::Hand h;
    int k = 0;
    for (int v = 1; v <= 9; ++v) {
        for (int n = 0; n < thirteen[v]; ++n) {
            h.hand[++k] = v;
        }
    }
    h.hand[0] = drawn;
    for (int v = 1; v <= 9; ++v) {
        h.tileCount[v] = thirteen[v];
    }
    ++h.tileCount[drawn];
    return h;
}

// Fourteen tiles: the highest value held is taken as the drawn tile.
logic::Hand handOfFourteen(const Counts& c) {
    int drawn = 9;
    while (c[drawn] == 0) {
        --drawn;
    }
    Counts thirteen = c;
    --thirteen[drawn];
    return handOf(thirteen, drawn);
}

std::string digitsOf(const Counts& c) {
    std::string s;
    for (int v = 1; v <= 9; ++v) {
        s.append(static_cast<std::size_t>(c[v]), static_cast<char>('0' + v));
    }
    return s;
}

std::string describe(const logic::Judgement& r) {
    return "agari " + std::to_string(r.agariFlag) + " seven " + std::to_string(r.sevenPairsFlag) +
           " pair " + std::to_string(r.pairTile) + " melds " + std::to_string(r.melds[0]) + " " +
           std::to_string(r.melds[1]) + " " + std::to_string(r.melds[2]) + " " +
           std::to_string(r.melds[3]) + " text \"" + r.pairsText + "\"";
}

// Whether pairTile and melds use up exactly the tiles of c, with valid meld
// codes in ascending order of lowest value (a triplet before a run).
bool isDecompositionOf(const logic::Judgement& r, const Counts& c) {
    Counts used{};
    used.at(r.pairTile) += 2;
    int previous = 0;
    for (int code : r.melds) {
        if (code < previous) {
            return false;
        }
        previous = code;
        const int v = code / 100;
        if (v >= 1 && v <= 9 && code == 111 * v) {
            used[v] += 3;
        } else if (v >= 1 && v <= 7 && code == 111 * v + 12) {
            ++used[v];
            ++used[v + 1];
            ++used[v + 2];
        } else {
            return false;
        }
    }
    return used == c;
}

TEST(JudgementExhaustive, VerdictAndDecompositionMatchBruteForce) {
    const auto hands = allCounts(14);
    ASSERT_EQ(hands.size(), 118800u);

    int complete = 0, sevenPairs = 0, sevenPairsAndMelds = 0, fourMelds = 0, sevenPairsOnly = 0;
    int bad = 0;
    for (const Counts& c : hands) {
        const logic::Judgement r = logic::判定(handOfFourteen(c));

        const int pair = reference::lowestWorkingPair(c);
        const bool seven = reference::isSevenPairs(c);
        const int agari = (pair != 0 || seven) ? 1 : 0;
        const int sevenOnly = (pair == 0 && seven) ? 1 : 0;
        const bool ok = r.agariFlag == agari && r.sevenPairsFlag == sevenOnly &&
                        (pair == 0 || (r.pairTile == pair && isDecompositionOf(r, c)));
        if (!ok) {
            ADD_FAILURE() << digitsOf(c) << ": " << describe(r) << "; brute force pair " << pair
                          << " seven pairs " << seven;
            if (++bad == kMaxReported) {
                return;
            }
        }
        complete += agari;
        fourMelds += pair != 0;
        sevenPairs += seven;
        sevenPairsAndMelds += seven && pair != 0;
        sevenPairsOnly += r.sevenPairsFlag == 1;
    }
    EXPECT_EQ(complete, 13277);
    EXPECT_EQ(fourMelds, 13259);
    EXPECT_EQ(sevenPairs, 36);
    EXPECT_EQ(sevenPairsAndMelds, 18);
    EXPECT_EQ(sevenPairsOnly, 18);
}

// Compares 判定 with the literal steps on each hand: the verdict, the decomposition of a
// four-melds success, and the text a discard from a complete hand shows. False after too many
// misses.
bool matchesLiteralSteps(const std::vector<Counts>& hands) {
    int bad = 0;
    for (const Counts& c : hands) {
        const logic::Hand h = handOfFourteen(c);
        const logic::Judgement fast = logic::判定(h);
        const logic::Judgement slow = reference::slotJudgement(h);
        bool same = fast.agariFlag == slow.agariFlag && fast.sevenPairsFlag == slow.sevenPairsFlag;
        if (same && slow.agariFlag == 1) {
            same = logic::agariMessage(fast) == reference::agariText(slow) &&
                   (slow.sevenPairsFlag == 1 ||
                    (fast.pairTile == slow.pairTile && fast.melds == slow.melds));
        }
        if (!same) {
            ADD_FAILURE() << digitsOf(c) << ": fast " << describe(fast) << " text \""
                          << logic::agariMessage(fast) << "\"; literal " << describe(slow)
                          << " text \"" << reference::agariText(slow) << "\"";
            if (++bad == kMaxReported) {
                return false;
            }
        }
    }
    return bad == 0;
}

TEST(JudgementExhaustive, VerdictAndTextMatchTheLiteralSteps) {
    EXPECT_TRUE(matchesLiteralSteps(allCounts(14)));
}

TEST(JudgementExhaustive, HandsWithAFifthCopyMatchTheLiteralSteps) {
    // No deal holds them, but 判定 takes any fourteen values.
    std::vector<Counts> fifth;
    for (const Counts& c : allCounts(14, 5)) {
        if (std::find(c.begin(), c.end(), 5) != c.end()) {
            fifth.push_back(c);
        }
    }
    ASSERT_EQ(fifth.size(), 205560u - 118800u);
    EXPECT_TRUE(matchesLiteralSteps(fifth));
}

TEST(WaitsExhaustive, WaitsAndTheirTextMatchBruteForce) {
    const auto hands = allCounts(13);
    ASSERT_EQ(hands.size(), 93600u);

    int withWaits = 0;
    int bad = 0;
    for (const Counts& c : hands) {
        int drawn = 1;
        while (c[drawn] == 4) {
            ++drawn;
        }
        const logic::Hand hand = handOf(c, drawn);
        const std::string waits = logic::findWaits(hand);
        const std::string message = logic::notAgariMessage(hand);

        std::string truth;
        for (int i = 1; i <= 9; ++i) {
            if (c[i] == 4) {
                continue; // no fifth tile
            }
            Counts fourteen = c;
            ++fourteen[i];
            if (reference::lowestWorkingPair(fourteen) != 0 || reference::isSevenPairs(fourteen)) {
                truth += " " + std::to_string(i);
            }
        }
        const std::string truthMessage =
            "上がっていません。\r\n\r\n" + (truth.empty() ? "ノーテンです。" : "待ち：" + truth);
        if (waits != truth || message != truthMessage) {
            ADD_FAILURE() << digitsOf(c) << ": waits \"" << waits << "\", brute force \"" << truth
                          << "\"; message \"" << message << "\"";
            if (++bad == kMaxReported) {
                return;
            }
        }
        withWaits += !waits.empty();
    }
    EXPECT_EQ(withWaits, 40196);
}

} // namespace
