// The score ring, the rank bounds and tiers, the clear message and the score table's order.
#include "game/score_history.h"

#include <gtest/gtest.h>

namespace {

using game::RankTier;
using game::ScoreHistory;

// A history whose ten slots add up to `total`, the oldest slot (historyPos) holding `oldest`.
ScoreHistory withTotal(int total, int oldest = 0, int pos = 1) {
    // The slot at `pos` gets `oldest`, and the other slots are filled in order with at most 300
    // each until `total` is used up. For example, withTotal(1000, 200) gives slot 1 = 200, slot 2
    // = 300, slot 3 = 300 and slot 4 = 200.
    ScoreHistory h;
    h.historyPos = pos;
    h.history[pos] = oldest;
    int rest = total - oldest;
    for (int slot = 1; slot <= 10 && rest > 0; ++slot) {
        if (slot == pos) {
            continue;
        }
        const int take = rest > 300 ? 300 : rest;
        h.history[slot] = take;
        rest -= take;
    }
    // historyTotal is recomputed from the slots, so the tests can check that the requested total
    // was actually reached.
    h.sumHistory();
    return h;
}

// Read slots 0 to 9 land in history[1] to history[10]. Empty slots become 0, and a missing
// position or one outside 1 to 10 becomes 1. Here 120 + 45 gives a total of 165.
TEST(ScoreHistory, SettlingFillsEmptySlotsAndMendsThePosition) {
    struct Case {
        const char* name;
        std::optional<int> pos;
        int wantPos;
    };
    const Case cases[] = {
        {"empty position", std::nullopt, 1},
        {"0", 0, 1},
        {"11", 11, 1},
        {"1", 1, 1},
        {"10", 10, 10},
        {"5", 5, 5},
    };
    for (const auto& c : cases) {
        std::array<std::optional<int>, 10> slots{};
        slots[2] = 120;
        slots[9] = 45;
        ScoreHistory h;
        h.settleHistory(c.pos, slots);
        EXPECT_EQ(h.historyPos, c.wantPos) << c.name;
        EXPECT_EQ(h.history[3], 120) << c.name;
        EXPECT_EQ(h.history[1], 0) << c.name;
        EXPECT_EQ(h.historyTotal, 165) << c.name;
    }
}

// recordScore writes at historyPos and then advances it, going from 10 back to 1.
TEST(ScoreHistory, RingWrapsFromTenToOne) {
    ScoreHistory h;
    h.historyPos = 10;
    h.recordScore(77);
    EXPECT_EQ(h.history[10], 77);
    EXPECT_EQ(h.historyPos, 1);
    h.recordScore(5);
    EXPECT_EQ(h.history[1], 5);
    EXPECT_EQ(h.historyPos, 2);
}

TEST(ScoreHistory, RankBounds) {
    struct Case {
        int total;
        int rank;
        const char* name;
        RankTier tier;
    };
    // The rank is the total / 100, capped at 20. Ranks 0 to 10 are 級, 11 to 19 are 段 and 20 is 名人.
    // For example, 1099 gives 10 (一級) and 3000 stays at 20.
    const Case cases[] = {
        {0, 0, "\u3000\u3000", RankTier::Kyu}, {99, 0, "\u3000\u3000", RankTier::Kyu},
        {100, 1, "十級", RankTier::Kyu},       {1099, 10, "一級", RankTier::Kyu},
        {1100, 11, "初段", RankTier::Dan},     {1999, 19, "九段", RankTier::Dan},
        {2000, 20, "名人", RankTier::Meijin},  {3000, 20, "名人", RankTier::Meijin},
    };
    for (const auto& c : cases) {
        // The oldest slot takes at most 300, the same limit withTotal uses for every other slot.
        const ScoreHistory h = withTotal(c.total, c.total < 300 ? c.total : 300);
        EXPECT_EQ(h.historyTotal, c.total);
        EXPECT_EQ(h.rankIndex(), c.rank) << c.total;
        EXPECT_EQ(game::rankNames().at(h.rankIndex()), c.name) << c.total;
        EXPECT_EQ(h.rankTier(), c.tier) << c.total;
    }
}

TEST(ScoreHistory, EveryRankNameAcrossItsHundred) {
    const char* const names[] = {
        "\u3000\u3000", "十級", "九級", "八級", "七級", "六級", "五級",
        "四級",         "三級", "二級", "一級", "初段", "二段", "三段",
        "四段",         "五段", "六段", "七段", "八段", "九段", "名人",
    };
    const auto expectRank = [](int total, const char* name) {
        const ScoreHistory h = withTotal(total, total < 300 ? total : 300);
        ASSERT_EQ(h.historyTotal, total);
        EXPECT_EQ(game::rankNames().at(h.rankIndex()), name) << total;
    };
    // Both ends of each hundred are checked, so each rank's name must cover totals from 100 × rank
    // to 100 × rank + 99.
    for (int rank = 0; rank <= 20; ++rank) {
        expectRank(100 * rank, names[rank]);
        expectRank(100 * rank + 99, names[rank]);
    }
    // 名人 goes on up to the highest total there is.
    for (const int total : {2100, 2199, 2500, 2999, 3000}) {
        expectRank(total, "名人");
    }
}

TEST(ScoreHistory, ClearMessages) {
    struct Case {
        const char* name;
        ScoreHistory history;
        std::string want;
    };
    // First clear ever with 50 left: slot 1 = 50, position 2, total 50.
    ScoreHistory first;
    // Slot 2 is the oldest and holds 0, so next = 0 + 100 − 50 = 50.
    first.recordScore(50);
    first.sumHistory();
    const Case cases[] = {
        {"first clear with 50 left", first,
         "あなたは\u3000\u3000です。\r\n次回50点でランクが\r\n上がります。"},
        // Total 1000 (rank 10), oldest 200: next = 200 + 1100 - 1000 = 300.
        {"target of exactly 300", withTotal(1000, 200),
         "あなたは一級です。\r\n次回300点でランクが\r\n上がります。"},
        // Total 1000, oldest 201: next = 301, no game can score it.
        {"target of 301", withTotal(1000, 201), "おめでとうございます。\r\nあなたは一級です。"},
        {"名人 whatever the target", withTotal(2950, 300),
         "おめでとうございます。\r\nあなたは名人です。"},
        {"名人 at exactly 2000", withTotal(2000, 0),
         "おめでとうございます。\r\nあなたは名人です。"},
    };
    for (const auto& c : cases) {
        // clearMessage is given the rank index and works out the score needed from the oldest
        // slot.
        EXPECT_EQ(c.history.clearMessage(c.history.rankIndex()), c.want) << c.name;
    }
}

// historyPos is the slot written next, so the newest score sits just before it. With pos 1 the
// rows run 10 down to 1, and with pos 4 they run 3, 2, 1 and then wrap to 10 through 4.
TEST(ScoreHistory, ScoreRowsNewestFirst) {
    ScoreHistory h;
    for (int slot = 1; slot <= 10; ++slot) {
        h.history[slot] = slot; // each slot holds its own number
    }
    h.sumHistory();
    h.historyPos = 1;
    EXPECT_EQ(h.fillScoreRows(), (std::array<int, 10>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    h.historyPos = 4;
    EXPECT_EQ(h.fillScoreRows(), (std::array<int, 10>{3, 2, 1, 10, 9, 8, 7, 6, 5, 4}));
}

} // namespace
