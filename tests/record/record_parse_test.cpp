// What the reading of a record file gives for each kind of content.
#include "record/record_text.h"
#include "record_describe.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

// As the rows show, the describe() form is position | ten history slots | tile set, with _ where
// the parse left a value empty.
struct ParseCase {
    const char* name;
    std::string bytes;
    const char* expected; // describe() form
};

// Every value, the last one too, is followed by end, so lines({"5", "6"}) gives "5\r\n6\r\n";
// passing "\n" or "\r" builds files with other line ends.
std::string lines(std::initializer_list<const char*> values, const char* end = "\r\n") {
    std::string s;
    for (const char* v : values) {
        s += v;
        s += end;
    }
    return s;
}

// Position 3, history 120 and 45 then zeros, tile set 2. Its last line "2\r\n" is three bytes,
// which the TileSet rows cut with substr(size - 3) to put another twelfth line in its place.
const std::string kTwelve = lines({"3", "120", "45", "0", "0", "0", "0", "0", "0", "0", "0", "2"});

// clang-format off
const ParseCase kParseCases[] = {
    {"EmptyFile", "", "_ | _ _ _ _ _ _ _ _ _ _ | _"},
    {"OnlyFive", "5", "5 | _ _ _ _ _ _ _ _ _ _ | _"},
    {"OnlyFiveWithLineEnd", "5\r\n", "5 | _ _ _ _ _ _ _ _ _ _ | _"},
    {"OneEmptyLine", "\r\n", "_ | _ _ _ _ _ _ _ _ _ _ | _"},
    {"FirstRunIdleClose", "1\r\n" + lines({"0","0","0","0","0","0","0","0","0","0"}) + "\r\n",
     "1 | 0 0 0 0 0 0 0 0 0 0 | _"},
    {"TwelveLines", kTwelve, "3 | 120 45 0 0 0 0 0 0 0 0 | 2"},
    {"ShortFileLeavesTheRestEmpty", "4\r\n10\r\n20", "4 | 10 20 _ _ _ _ _ _ _ _ | _"},
    {"EmptyLineFourEmptiesSlotThree",
     lines({"1", "10", "20", "", "40", "50", "60", "70", "80", "90", "100", "1"}),
     "1 | 10 20 _ 40 50 60 70 80 90 100 | 1"},
    {"CommasSplitTheFirstLine",
     lines({"3,120,45", "11", "12", "13", "14", "15", "16", "17", "18", "2", "250", "0"}),
     "3 | 120 45 11 12 13 14 15 16 17 18 | 2"},
    {"ThirteenthLineIgnored", kTwelve + "7\r\n", "3 | 120 45 0 0 0 0 0 0 0 0 | 2"},
    {"LineFeedsAlone", lines({"3", "120", "45", "0", "0", "0", "0", "0", "0", "0", "0", "2"}, "\n"),
     "3 | 120 45 0 0 0 0 0 0 0 0 | 2"},
    {"CarriageReturnsAlone",
     lines({"3", "120", "45", "0", "0", "0", "0", "0", "0", "0", "0", "2"}, "\r"),
     "3 | 120 45 0 0 0 0 0 0 0 0 | 2"},
    {"MixedLineEnds", "3\n120\r45\r\n7\n\r8", "3 | 120 45 7 _ 8 _ _ _ _ _ | _"},
    {"CrCrLfIsTwoLineEnds", "3\r\r\n9", "3 | _ 9 _ _ _ _ _ _ _ _ | _"},
    {"LeadingAndTrailingBlanks", "  5  \r\n\t7\t\r\n 8 ,  9 \r\n", "5 | 7 8 9 _ _ _ _ _ _ _ | _"},
    {"BlankLineIsEmpty", "   \r\n5\r\n", "_ | 5 _ _ _ _ _ _ _ _ _ | _"},
    {"CommaThenLineEndGivesAnEmptyItem", "5,\r\n6\r\n", "5 | _ 6 _ _ _ _ _ _ _ _ | _"},
    {"LeadingComma", ",5\r\n", "_ | 5 _ _ _ _ _ _ _ _ _ | _"},
    {"CommaAtEndOfFile", "5,", "5 | _ _ _ _ _ _ _ _ _ _ | _"},
    {"LeadingZeros", "007\r\n000000120\r\n", "7 | 120 _ _ _ _ _ _ _ _ _ | _"},
    {"TenSignificantDigitsAreNotANumber", "1000000000\r\n5\r\n", "_ | 5 _ _ _ _ _ _ _ _ _ | _"},
    {"ZeroPaddingIsNotCounted", "0000000005\r\n00000000000000000120\r\n0000000000\r\n",
     "5 | 120 0 _ _ _ _ _ _ _ _ | _"},
    {"PositionOutsideOneToTenIsStillANumber", "0\r\n", "0 | _ _ _ _ _ _ _ _ _ _ | _"},
    {"PositionEleven", "11\r\n", "11 | _ _ _ _ _ _ _ _ _ _ | _"},
    {"PositionOfNineDigits", "999999999\r\n", "999999999 | _ _ _ _ _ _ _ _ _ _ | _"},
    {"PositionAsText", "abc\r\n5\r\n", "_ | 5 _ _ _ _ _ _ _ _ _ | _"},
    {"QuotedNumber", "\"5\"\r\n\"6\r\n", "_ | _ _ _ _ _ _ _ _ _ _ | _"},
    {"NumberWithTextAfter", "5a\r\n5 a\r\n1 2\r\n", "_ | _ _ _ _ _ _ _ _ _ _ | _"},
    {"Fractions", "3.5\r\n3.0\r\n.5\r\n7.\r\n", "_ | _ _ _ _ _ _ _ _ _ _ | _"},
    {"Signs", "-1\r\n-0\r\n+5\r\n- 5\r\n", "_ | _ _ _ _ _ _ _ _ _ _ | _"},
    {"Exponent", "1e2\r\n0x10\r\n", "_ | _ _ _ _ _ _ _ _ _ _ | _"},
    {"ScoresUpTo300",
     lines({"1", "300", "301", "0", "299", "1000", "", "", "", "", "", ""}),
     "1 | 300 _ 0 299 _ _ _ _ _ _ | _"},
    {"TileSetTwo", kTwelve.substr(0, kTwelve.size() - 3) + "2\r\n", "3 | 120 45 0 0 0 0 0 0 0 0 | 2"},
    {"TileSetZero", kTwelve.substr(0, kTwelve.size() - 3) + "0\r\n", "3 | 120 45 0 0 0 0 0 0 0 0 | 0"},
    {"TileSetThree", kTwelve.substr(0, kTwelve.size() - 3) + "3\r\n", "3 | 120 45 0 0 0 0 0 0 0 0 | _"},
    {"TileSetEmptyLine", kTwelve.substr(0, kTwelve.size() - 3) + "\r\n", "3 | 120 45 0 0 0 0 0 0 0 0 | _"},
    {"NulBytes", "\0\0\0\r\n5\r\n1\0\r\n"s, "_ | 5 _ _ _ _ _ _ _ _ _ | _"},
    {"InvalidUtf8", "\xff\xfe\r\n\xc3\r\n8\r\n", "_ | _ 8 _ _ _ _ _ _ _ _ | _"},
    {"ByteOrderMarkMakesLineOneText", "\xef\xbb\xbf" "5\r\n6\r\n", "_ | 6 _ _ _ _ _ _ _ _ _ | _"},
    {"FullWidthDigitsAreText", "\xef\xbc\x95\r\n", "_ | _ _ _ _ _ _ _ _ _ _ | _"},
};
// clang-format on

class ParseTable : public testing::TestWithParam<ParseCase> {};

// The rows fix the reading rules. CR, LF and CRLF each end a line, so CR CR LF ends two. Commas
// split a line into items that take the next slots, and blanks around an item are dropped. An item
// counts only as plain decimal digits with fewer than ten significant digits, so "1000000000" is
// empty but "0000000005" is 5. History values past 300, such as 301 and 1000, are empty, and so is
// a tile set of 3, while the position keeps 0, 11 or any nine-digit number.
TEST_P(ParseTable, GivesTheExpectedValues) {
    EXPECT_EQ(record::describe(record::parseRecord(GetParam().bytes)), GetParam().expected);
}

// Names each instance after its row, so row names must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(RecordBytes, ParseTable, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each tail is appended after the twelfth line end, so it can only start a thirteenth value; the
// parse must equal the base and report nothing in rejected.
TEST(ParseLimits, NothingAfterTheTwelfthValueMatters) {
    const auto base = record::parseRecord(kTwelve);
    // The tail of a longer record that an in-place rewrite has not cut yet among them.
    for (const std::string& tail :
         {"junk"s, "\0\xff"s, ",,,\r\n"s, std::string(100000, 'x'), "0\r\n0\r\n300\r\n2\r\n"s}) {
        std::vector<int> rejected;
        EXPECT_EQ(record::parseRecord(kTwelve + tail, rejected), base);
        EXPECT_EQ(rejected, std::vector<int>{});
    }
}

// A line of 50000 digits fails as a number but still ends at its own line end, so "6" lands in
// slot 2 and the position 4 before it is kept.
TEST(ParseLimits, AnOverlongLineIsNotANumberAndTheNextLineStillCounts) {
    const std::string longDigits(50000, '1');
    const auto r = record::parseRecord("4\r\n" + longDigits + "\r\n6\r\n");
    EXPECT_EQ(record::describe(r), "4 | _ 6 _ _ _ _ _ _ _ _ | _");
}

// Around the cap: what comes after it counts as the end of the file, and the item that
// the cap cuts counts as damaged rather than as the digits before the cut.
TEST(ParseLimits, TheCapEndsTheTextAndAnItemItCutsIsDamaged) {
    // Indexes count from 0, so the cap's last byte is at cap - 1. In "a number that the cap cuts",
    // blanks(cap - 2) puts "123" at cap - 2 to cap, so "3" lies past the cap and the position is
    // empty with rejected {1}, not 12; with blanks(cap - 3), "123" ends at cap - 1 and stays
    // whole.
    const std::size_t cap = record::kMaxRecordBytes;
    const auto blanks = [](std::size_t n) { return std::string(n, ' '); };
    // rejected holds the number, counted from 1, of each item the cap cut, so it is {2} when the
    // second value is cut.
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected; // describe() form
        std::vector<int> rejected;
    };
    // The rows require the byte just past the cap to decide whether the last item was cut: a line
    // end or comma there leaves it whole, while any other byte, even after blanks alone, marks it
    // rejected.
    const Case cases[] = {
        {"the last byte within the cap is read",
         blanks(cap - 1) + "5",
         "5 | _ _ _ _ _ _ _ _ _ _ | _",
         {}},
        {"a number that the cap cuts",
         blanks(cap - 2) + "123\r\n",
         "_ | _ _ _ _ _ _ _ _ _ _ | _",
         {1}},
        {"blanks that the cap cuts",
         blanks(cap) + "5\r\n6\r\n",
         "_ | _ _ _ _ _ _ _ _ _ _ | _",
         {1}},
        {"a number that ends at the cap, its line end after it",
         blanks(cap - 3) + "123\r\n6\r\n",
         "123 | _ _ _ _ _ _ _ _ _ _ | _",
         {}},
        {"a number that ends at the cap, a comma after it",
         blanks(cap - 3) + "123,6\r\n",
         "123 | _ _ _ _ _ _ _ _ _ _ | _",
         {}},
        {"blanks up to the cap, a line end after it",
         blanks(cap) + "\r\n5\r\n",
         "_ | _ _ _ _ _ _ _ _ _ _ | _",
         {}},
        {"a value that starts right after the cap is not read",
         "4" + blanks(cap - 3) + "\r\n5\r\n",
         "4 | _ _ _ _ _ _ _ _ _ _ | _",
         {}},
        {"the second value cut",
         "4\r\n" + blanks(cap - 5) + "12345\r\n",
         "4 | _ _ _ _ _ _ _ _ _ _ | _",
         {2}},
    };
    for (const auto& c : cases) {
        // Starts at {99} so each row also checks that parseRecord replaces the vector's contents
        // rather than appending to them.
        std::vector<int> rejected{99};
        const auto r = record::parseRecord(c.bytes, rejected);
        EXPECT_EQ(record::describe(r), c.expected) << c.name;
        EXPECT_EQ(rejected, c.rejected) << c.name;
    }
}

// The NUL run that starts after "7\r\n" goes far past the cap, so the "9" after it is never read
// and slot 1 stays empty.
TEST(ParseLimits, AHugeTextIsReadOnlyUpToTheCap) {
    std::string huge = "7\r\n" + std::string(8 * record::kMaxRecordBytes, '\0') + "\r\n9\r\n";
    const auto r = record::parseRecord(huge);
    EXPECT_EQ(record::describe(r), "7 | _ _ _ _ _ _ _ _ _ _ | _");
}

} // namespace
