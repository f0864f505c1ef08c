// The exact bytes the game writes, and reading them back.
#include "record/record_text.h"
#include "record_describe.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Zero or negative times gives an empty string; repeat("0\r\n", 10) gives the 30 bytes of ten zero
// lines.
std::string repeat(const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) {
        s += line;
    }
    return s;
}

// Rows that list fewer than ten history values leave the rest zero, so {120, 45} becomes 120, 45
// and eight zeros, written as eight "0\r\n" lines. An empty tileSet is written as an empty twelfth
// line.
struct FormatCase {
    const char* name;
    int historyPos;
    std::array<int, 10> history;
    std::optional<int> tileSet;
    std::string bytes;
};

// clang-format off
const FormatCase kFormatCases[] = {
    // Closed from the idle board on the first run: no deal ever gave a tile set.
    {"FirstRunIdleClose", 1, {}, std::nullopt, "1\r\n" + repeat("0\r\n", 10) + "\r\n"},
    // Closed during the first hand of the first run: that game counts 0 in slot 1.
    {"FirstRunClosedInFirstHand", 2, {}, 1, "2\r\n" + repeat("0\r\n", 10) + "1\r\n"},
    {"TwoClearsThenIdleClose", 3, {120, 45}, 2,
     "3\r\n120\r\n45\r\n" + repeat("0\r\n", 8) + "2\r\n"},
    {"LargestValues", 10, {300, 300, 300, 300, 300, 300, 300, 300, 300, 300}, 0,
     "10\r\n" + repeat("300\r\n", 10) + "0\r\n"},
    {"SlotOneFirst", 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, std::nullopt,
     "4\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\r\n"},
};
// clang-format on

class FormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesTheExactBytes) {
    const auto& c = GetParam();
    EXPECT_EQ(record::formatRecord(c.historyPos, c.history, c.tileSet), c.bytes);
}

// Builds the Record by hand from the row and compares it with the parse of the formatted text, so
// writer and reader must agree on every row, an empty tile set included.
TEST_P(FormatTable, ReadsBackWhatWasWritten) {
    const auto& c = GetParam();
    record::Record expected;
    expected.historyPos = c.historyPos;
    for (std::size_t i = 0; i < c.history.size(); ++i) {
        expected.history[i] = c.history[i];
    }
    expected.tileSet = c.tileSet;
    EXPECT_EQ(record::parseRecord(record::formatRecord(c.historyPos, c.history, c.tileSet)),
              expected);
}

INSTANTIATE_TEST_SUITE_P(RecordValues, FormatTable, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the shape apart from the table, with and without a tile set: every \n must follow \r,
// every other byte must be a digit, and there must be exactly twelve line ends: one for the
// position, ten for the history and one for the tile set.
TEST(FormatShape, AlwaysTwelveLinesEndedByCrLf) {
    for (const std::optional<int> tileSet : {std::optional<int>{}, std::optional<int>{1}}) {
        const std::string text = record::formatRecord(7, {5, 250}, tileSet);
        int lineEnds = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_GT(i, 0u);
                EXPECT_EQ(text[i - 1], '\r');
                ++lineEnds;
            } else if (text[i] != '\r') {
                EXPECT_TRUE(text[i] >= '0' && text[i] <= '9') << "byte " << i;
            }
        }
        EXPECT_EQ(lineEnds, 12);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
}

} // namespace
