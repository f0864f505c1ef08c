// The score table's two texts, built without a window.
#include "qt_printers.h"
#include "ui/dialogs/score_texts.h"

#include <gtest/gtest.h>

namespace {

// The lines are joined by CRLF, with none after the last line, so eleven lines hold ten
// separators.
TEST(ScoreTexts, RowLabelsAreTheDesignsLiterals) {
    EXPECT_EQ(ui::scoreLabelsText(),
              QStringLiteral("   1:\r\n    2:\r\n    3:\r\n    4:\r\n    5:\r\n    6:\r\n"
                             "    7:\r\n    8:\r\n    9:\r\n   10:\r\n合計:"));
    EXPECT_EQ(ui::scoreLabelLines().size(), 11);
}

// Rows are printed in array order with no sorting, so {33, 22, 11, 100, ...} prints 33 first.
struct ValuesCase {
    const char* name;
    std::array<int, logic::kHistorySize> rows;
    int total;
    const char* expected;
};

void PrintTo(const ValuesCase& c, std::ostream* out) {
    *out << c.name;
}

// The total is printed as given, not summed: the last case's rows add to 1101, yet its text ends
// in 1301.
const ValuesCase kValuesCases[] = {
    {"FirstRun",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     0,
     "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0"},
    {"FirstClearWith123",
     {123, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     123,
     "123\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n123"},
    {"RowsInTheOrderGiven",
     {33, 22, 11, 100, 99, 88, 77, 66, 55, 44},
     595,
     "33\r\n22\r\n11\r\n100\r\n99\r\n88\r\n77\r\n66\r\n55\r\n44\r\n595"},
    {"OneAndTwoDigitRows",
     {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
     55,
     "10\r\n9\r\n8\r\n7\r\n6\r\n5\r\n4\r\n3\r\n2\r\n1\r\n55"},
    {"AllBest",
     {300, 300, 300, 300, 300, 300, 300, 300, 300, 300},
     3000,
     "300\r\n300\r\n300\r\n300\r\n300\r\n300\r\n300\r\n300\r\n300\r\n300\r\n3000"},
    {"GameOverAmongClears",
     {0, 250, 7, 0, 180, 299, 1, 0, 300, 64},
     1301,
     "0\r\n250\r\n7\r\n0\r\n180\r\n299\r\n1\r\n0\r\n300\r\n64\r\n1301"},
};

class ScoreValuesTest : public ::testing::TestWithParam<ValuesCase> {};

// The numbers are plain decimal with no padding or grouping: 3000 stays 3000 and 9 takes one
// character.
TEST_P(ScoreValuesTest, PlainDecimalJoinedByCrLf) {
    const ValuesCase& c = GetParam();
    EXPECT_EQ(ui::scoreValuesText(c.rows, c.total), QString::fromUtf8(c.expected));
}

// Each case's name becomes the test's name, so the names must stay distinct and be made only of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, ScoreValuesTest, ::testing::ValuesIn(kValuesCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
