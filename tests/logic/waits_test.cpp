// The waits of thirteen held tiles and the message of a wrong declaration.
#include "hand_digits.h"
#include "logic/judgement.h"
#include "logic/waits.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::handFromDigits;

struct WaitsRow {
    const char* shape;
    const char* held; // thirteen tiles
    char drawn;       // a tile that does not complete them
    std::string waits;
    int lastTried; // hand[0] after the search
    std::string message;
};

const std::string kNotComplete = "上がっていません。\r\n\r\n";

const WaitsRow kWaitsRows[] = {
    {"three-sided wait", "1122334455667", '9', " 1 4 7", 9, kNotComplete + "待ち： 1 4 7"},
    {"values held four times are not tried", "1111222233334", '9', " 4 5", 9,
     kNotComplete + "待ち： 4 5"},
    {"a wait for the seventh pair", "1122334455778", '1', " 8", 9, kNotComplete + "待ち： 8"},
    {"no wait", "1123345567799", '8', "", 9, kNotComplete + "ノーテンです。"},
    {"four nines: 9 is not tried, so 8 is the last", "1123456789999", '5', " 1 4 7", 8,
     kNotComplete + "待ち： 1 4 7"},
};

std::array<int, 10> countsOfThirteen(const logic::Hand& h) {
    std::array<int, 10> c{};
    for (int k = 1; k <= 13; ++k) {
        ++c.at(h.hand[k]);
    }
    return c;
}

TEST(Waits, FindWaitsListsEveryCompletingValue) {
    for (const auto& row : kWaitsRows) {
        SCOPED_TRACE(row.shape);
        logic::Hand h = handFromDigits(std::string(row.held) + row.drawn);
        logic::Judgement r;
        EXPECT_EQ(logic::findWaits(h, r), row.waits);
    }
}

TEST(Waits, NotAgariMessageGivesTheWaitsOrNoten) {
    for (const auto& row : kWaitsRows) {
        SCOPED_TRACE(row.shape);
        logic::Hand h = handFromDigits(std::string(row.held) + row.drawn);
        logic::Judgement r;
        EXPECT_EQ(logic::notAgariMessage(h, r), row.message);
    }
}

TEST(Waits, SearchLeavesLastTryInSlotZeroAndCountsOfTheThirteen) {
    for (const auto& row : kWaitsRows) {
        SCOPED_TRACE(row.shape);
        logic::Hand h = handFromDigits(std::string(row.held) + row.drawn);
        const logic::Hand before = h;
        logic::Judgement r;
        logic::notAgariMessage(h, r);

        EXPECT_EQ(h.hand[0], row.lastTried);
        EXPECT_TRUE(std::equal(h.hand.begin() + 1, h.hand.end(), before.hand.begin() + 1));
        EXPECT_EQ(h.tileCount, countsOfThirteen(before));
        EXPECT_EQ(h.wall, before.wall);

        // The results are those of the last try.
        logic::Hand last = handFromDigits(std::string(row.held) + char('0' + row.lastTried));
        logic::Judgement expected = r;
        logic::判定(last, expected);
        EXPECT_EQ(r.agariFlag, expected.agariFlag);
        EXPECT_EQ(r.sevenPairsFlag, expected.sevenPairsFlag);
        EXPECT_EQ(r.pairTile, expected.pairTile);
        EXPECT_EQ(r.melds, expected.melds);
        EXPECT_EQ(r.pairsText, expected.pairsText);
    }
}

TEST(Waits, DrawnTilePlaysNoPart) {
    // The same thirteen with every drawn tile that leaves them incomplete.
    for (char drawn : std::string("235689")) {
        logic::Hand h = handFromDigits(std::string("1122334455667") + drawn);
        logic::Judgement r;
        EXPECT_EQ(logic::findWaits(h, r), " 1 4 7") << "drawn " << drawn;
    }
}

} // namespace
