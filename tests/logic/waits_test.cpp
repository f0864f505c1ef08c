// The waits of thirteen held tiles and the message of a wrong declaration.
#include "hand_digits.h"
#include "logic/waits.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::handFromDigits;

struct WaitsRow {
    const char* shape;
    const char* held; // thirteen tiles
    char drawn;       // a tile that does not complete them
    std::string waits;
    std::string message;
};

const std::string kNotComplete = "上がっていません。\r\n\r\n";

const WaitsRow kWaitsRows[] = {
    {"three-sided wait", "1122334455667", '9', " 1 4 7", kNotComplete + "待ち： 1 4 7"},
    {"values held four times are not tried", "1111222233334", '9', " 4 5",
     kNotComplete + "待ち： 4 5"},
    {"a wait for the seventh pair", "1122334455778", '1', " 8", kNotComplete + "待ち： 8"},
    {"no wait", "1123345567799", '8', "", kNotComplete + "ノーテンです。"},
    {"four nines held", "1123456789999", '5', " 1 4 7", kNotComplete + "待ち： 1 4 7"},
};

TEST(Waits, FindWaitsListsEveryCompletingValue) {
    for (const auto& row : kWaitsRows) {
        SCOPED_TRACE(row.shape);
        EXPECT_EQ(logic::findWaits(handFromDigits(std::string(row.held) + row.drawn)), row.waits);
    }
}

TEST(Waits, NotAgariMessageGivesTheWaitsOrNoten) {
    for (const auto& row : kWaitsRows) {
        SCOPED_TRACE(row.shape);
        EXPECT_EQ(logic::notAgariMessage(handFromDigits(std::string(row.held) + row.drawn)),
                  row.message);
    }
}

TEST(Waits, DrawnTilePlaysNoPart) {
    // The same thirteen with every drawn tile that leaves them incomplete.
    for (char drawn : std::string("235689")) {
        EXPECT_EQ(logic::findWaits(handFromDigits(std::string("1122334455667") + drawn)), " 1 4 7")
            << "drawn " << drawn;
    }
}

} // namespace
