// The design's texts that the game makes up of parts: the tiles' spoken names and the version
// line.
#include "game/design.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks all 27 faces: value 1 to 9 picks numerals[value - 1] and tileSet 0 to 2 picks
// suits[tileSet], so tileName(5, 1) must equal numerals[4] + suits[1], that is "五筒".
TEST(TileName, NamesEveryFaceByItsNumeralAndItsSuit) {
    const char* const numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const char* const suits[] = {"萬", "筒", "索"};
    for (int tileSet = 0; tileSet < 3; ++tileSet) {
        for (int value = 1; value <= 9; ++value) {
            EXPECT_EQ(game::tileName(value, tileSet),
                      std::string(numerals[value - 1]) + suits[tileSet])
                << "value " << value << ", set " << tileSet;
        }
    }
}

TEST(TileName, NamesTheEndsOfEachSuit) {
    EXPECT_EQ(game::tileName(1, 0), "一萬");
    EXPECT_EQ(game::tileName(9, 0), "九萬");
    EXPECT_EQ(game::tileName(1, 1), "一筒");
    EXPECT_EQ(game::tileName(9, 1), "九筒");
    EXPECT_EQ(game::tileName(1, 2), "一索");
    EXPECT_EQ(game::tileName(9, 2), "九索");
}

// A value outside 1 to 9 or a set outside 0 to 2 yields an empty string rather than a failure or a
// clamped name.
TEST(TileName, NamesNothingOutsideTheFaces) {
    EXPECT_EQ(game::tileName(0, 0), "");
    EXPECT_EQ(game::tileName(10, 0), "");
    EXPECT_EQ(game::tileName(-1, 1), "");
    EXPECT_EQ(game::tileName(5, -1), "");
    EXPECT_EQ(game::tileName(5, 3), "");
}

TEST(TileName, TheBackIsUra) {
    EXPECT_STREQ(game::kBackName, "裏");
}

// versionLine joins the fixed name, two spaces, "Version " and the given text, whatever form that
// text has.
TEST(VersionLine, PutsTwoSpacesBeforeVersion) {
    EXPECT_EQ(game::versionLine("4.5"), "Quorvane  Version 4.5");
    EXPECT_EQ(game::versionLine("10.0"), "Quorvane  Version 10.0");
}

// Without an argument the line uses projectVersion(), which must be non-empty and hold a dot.
TEST(VersionLine, OfThisBuildCarriesItsVersion) {
    const std::string version = game::projectVersion();
    ASSERT_FALSE(version.empty());
    EXPECT_NE(version.find('.'), std::string::npos) << version;
    EXPECT_EQ(game::versionLine(), "Quorvane  Version " + version);
}

} // namespace
