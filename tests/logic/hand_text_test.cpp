// The texts of a complete hand: melds and pair on one line, or seven pairs.
#include "hand_digits.h"
#include "logic/hand_text.h"
#include "logic/judgement.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::handFromDigits;

struct TextRow {
    const char* shape;
    const char* tiles; // thirteen held, then the drawn tile
    std::string text;  // after the heading and the two line breaks
};

const TextRow kTextRows[] = {
    {"pair after every meld", "11123456789991", "111 123 456 789 99"},
    {"pair between melds", "11123456789992", "111 22 345 678 999"},
    {"pair before a meld that begins with its value", "11123456789993", "11 123 345 678 999"},
    {"pair after every meld", "11123456789994", "111 234 456 789 99"},
    {"pair between melds", "11123456789995", "111 234 55 678 999"},
    {"pair first", "11123456789996", "11 123 456 678 999"},
    {"pair after every meld", "11123456789997", "111 234 567 789 99"},
    {"pair between melds", "11123456789998", "111 234 567 88 999"},
    {"pair first", "11123456789999", "11 123 456 789 999"},
    {"seven pairs that are also four melds", "11223344556677", "11 234 234 567 567"},
    {"seven pairs, ending with a space", "11223344557788", "11 22 33 44 55 77 88 "},
};

TEST(HandText, AgariMessageShowsHowTheHandIsComplete) {
    for (const auto& row : kTextRows) {
        SCOPED_TRACE(std::string(row.shape) + " " + row.tiles);
        const logic::Judgement r = logic::判定(handFromDigits(row.tiles));
        ASSERT_EQ(r.agariFlag, 1);
        EXPECT_EQ(logic::agariMessage(r), "上がっています。\r\n\r\n" + row.text);
    }
}

struct MeldsRow {
    int pairTile;
    std::array<int, 4> melds;
    std::string text;
};

TEST(HandText, MeldsTextPlacesThePairByTheMeldsLowestValue) {
    const MeldsRow rows[] = {
        {1, {111, 234, 567, 789}, "11 111 234 567 789"}, // same lowest value: pair first
        {4, {123, 345, 456, 789}, "123 345 44 456 789"},
        {9, {111, 222, 333, 444}, "111 222 333 444 99"},
        {9, {123, 456, 789, 999}, "123 456 789 99 999"},
        {5, {123, 234, 345, 456}, "123 234 345 456 55"},
    };
    for (const auto& row : rows) {
        logic::Judgement r;
        r.pairTile = row.pairTile;
        r.melds = row.melds;
        EXPECT_EQ(logic::meldsText(r), row.text) << "pair " << row.pairTile;
    }
}

} // namespace
