// The wall, the deal, the sort and the discard.
#include "logic/hand.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Replays a fixed list of values; lets a test choose every swap.
class ScriptedRandom final : public logic::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override { return values_.at(pos_++ % values_.size()); }

  private:
    std::vector<double> values_;
    std::size_t pos_ = 0;
};

std::vector<int> held(const logic::Hand& h) {
    return {h.hand.begin() + 1, h.hand.end()};
}

std::array<int, 10> countsOfWall(const logic::Hand& h) {
    std::array<int, 10> c{};
    for (int i = 1; i <= 36; ++i) {
        ++c.at(h.wall[i]);
    }
    return c;
}

TEST(Wall, InitialOrderIsTwoToNineThenOneFourTimes) {
    logic::Hand h;
    h.buildWall();
    const std::array<int, 37> initial{0, // cell 0 is never used
                                      2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1,
                                      2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    EXPECT_EQ(h.wall, initial);
}

TEST(Wall, ShufflesKeepFourOfEachValue) {
    logic::Hand h;
    h.buildWall();
    logic::SeededRandom random(12345);
    for (int n = 0; n < 200; ++n) {
        h.shuffleWall(random);
        const auto c = countsOfWall(h);
        for (int v = 1; v <= 9; ++v) {
            ASSERT_EQ(c[v], 4) << "value " << v << " after shuffle " << n;
        }
    }
}

TEST(Wall, SwapOfACellWithItselfChangesNothing) {
    logic::Hand h;
    h.buildWall();
    const auto before = h.wall;
    ScriptedRandom same({0.5}); // every a equals every b
    h.shuffleWall(same);
    EXPECT_EQ(h.wall, before);
}

TEST(Wall, SwapTakesAThenBFromFreshValues) {
    logic::Hand h;
    h.buildWall();
    // First swap: a = 1 + floor(36 * 0.0) = 1, b = 1 + floor(36 * 0.99) = 36; then 35 wasted swaps.
    std::vector<double> script{0.0, 0.99};
    for (int n = 0; n < 35; ++n) {
        script.push_back(0.5);
        script.push_back(0.5);
    }
    ScriptedRandom random(script);
    h.shuffleWall(random);
    EXPECT_EQ(h.wall[1], 1);
    EXPECT_EQ(h.wall[36], 2);
}

TEST(Deal, UnshuffledWallGivesTheKnownHand) {
    logic::Hand h;
    h.buildWall();
    h.dealHand();
    EXPECT_EQ(held(h), (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9}));
    EXPECT_EQ(h.hand[0], 6);
    EXPECT_EQ(h.wallPos, 15) << "the next draw is the fifteenth tile";
    EXPECT_EQ(h.drawNumber(), 1);
    EXPECT_EQ(h.tileCount, (std::array<int, 10>{0, 1, 2, 2, 2, 2, 2, 1, 1, 1}));
}

TEST(Discard, CasesOnTheUnshuffledDeal) {
    struct Case {
        const char* name;
        int slot;
        std::vector<int> heldAfter;
    };
    // Deal: held 1 2 2 3 3 4 4 5 5 6 7 8 9, drawn 6; the next draw is wall[15] = 7.
    const Case cases[] = {
        {"drawn tile leaves the thirteen unchanged", 0, {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9}},
        {"same value as the drawn tile changes nothing",
         10,
         {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9}},
        {"lowest tile goes, drawn tile sorted in", 1, {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9}},
        {"highest tile goes, drawn tile sorted in", 13, {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        logic::Hand h;
        h.buildWall();
        h.dealHand();
        const auto wallBefore = h.wall;
        h.discardTile(c.slot);
        EXPECT_EQ(held(h), c.heldAfter) << c.name;
        EXPECT_EQ(h.hand[0], 7) << c.name;
        EXPECT_EQ(h.drawNumber(), 2) << c.name;
        EXPECT_EQ(h.wall, wallBefore) << c.name << ": a discard never changes the wall";
        int sum = 0;
        for (int v = 1; v <= 9; ++v) {
            sum += h.tileCount[v];
            EXPECT_EQ(h.tileCount[v], static_cast<int>(std::count(h.hand.begin(), h.hand.end(), v)))
                << c.name << " value " << v;
        }
        EXPECT_EQ(sum, 14) << c.name;
    }
}

TEST(Deal, RestartAfterDiscardsGivesBackTheDeal) {
    logic::Hand h;
    h.buildWall();
    logic::SeededRandom random(7);
    h.shuffleWall(random);
    h.dealHand();
    const auto dealt = h.hand;
    const auto counts = h.tileCount;
    for (int n = 0; n < 22; ++n) {
        h.discardTile(n % 14);
    }
    h.dealHand();
    EXPECT_EQ(h.hand, dealt);
    EXPECT_EQ(h.tileCount, counts);
    EXPECT_EQ(h.drawNumber(), 1);
}

TEST(Deal, DrawsTakeTheWallInOrderUpToTheTwentyThird) {
    logic::Hand h;
    h.buildWall();
    h.dealHand();
    // After the deal's draw of wall[14], each discard of the drawn tile draws the next cell.
    for (int draw = 1; draw <= 23; ++draw) {
        ASSERT_EQ(h.drawNumber(), draw);
        ASSERT_EQ(h.hand[0], h.wall[13 + draw]) << "draw " << draw;
        EXPECT_EQ(h.wallUsedUp(), draw == 23) << "draw " << draw;
        if (draw < 23) {
            ASSERT_TRUE(h.discardTile(0)) << "draw " << draw;
        }
    }
}

// After the 23rd draw the hand itself draws no more: a discard is refused and nothing moves.
TEST(Deal, NoDiscardPastTheEndOfTheWall) {
    logic::Hand h;
    h.buildWall();
    h.dealHand();
    for (int draw = 1; draw < 23; ++draw) {
        h.discardTile(0);
    }
    ASSERT_TRUE(h.wallUsedUp());
    for (const int slot : {0, 5, 13}) {
        const logic::Hand before = h;
        EXPECT_FALSE(h.discardTile(slot)) << "slot " << slot;
        EXPECT_EQ(h.hand, before.hand) << "slot " << slot;
        EXPECT_EQ(h.tileCount, before.tileCount) << "slot " << slot;
        EXPECT_EQ(h.wallPos, before.wallPos) << "slot " << slot;
    }
}

TEST(Deal, FourOfAValueSitSideBySide) {
    logic::Hand h;
    h.buildWall();
    // Put the four 1s (cells 9, 18, 27, 36) into cells 1..4.
    std::swap(h.wall[1], h.wall[9]);
    std::swap(h.wall[2], h.wall[18]);
    std::swap(h.wall[3], h.wall[27]);
    std::swap(h.wall[4], h.wall[36]);
    h.dealHand();
    EXPECT_EQ(h.tileCount[1], 4);
    EXPECT_EQ(held(h), (std::vector<int>{1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace
