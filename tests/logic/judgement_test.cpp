// The judgement of fourteen tiles: verdicts and the decomposition reported.
#include "hand_digits.h"
#include "logic/judgement.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::handFromDigits;

struct JudgementRow {
    const char* shape;
    const char* tiles; // thirteen held, then the drawn tile
    int agariFlag;
    int sevenPairsFlag;
    int pairTile;
    std::array<int, 4> melds;
    std::string pairsText;
};

void expectResult(const JudgementRow& row, const logic::Judgement& r, const std::string& where) {
    SCOPED_TRACE(std::string(row.shape) + " " + row.tiles + where);
    EXPECT_EQ(r.agariFlag, row.agariFlag);
    EXPECT_EQ(r.sevenPairsFlag, row.sevenPairsFlag);
    EXPECT_EQ(r.pairTile, row.pairTile);
    EXPECT_EQ(r.melds, row.melds);
    EXPECT_EQ(r.pairsText, row.pairsText);
}

// A four-melds success gives its pair and melds, any other call the values held twice.
// clang-format off
const JudgementRow kEdgeRows[] = {
    {"four of a kind is a triplet and one tile of a run; pair 1 fails", "11112345678999",
     1, 0, 9, {111, 123, 456, 789}, ""},
    {"five values held twice are not seven pairs", "11112233445577",
     0, 0, 0, {}, "22 33 44 55 77 "},
    {"seven pairs that are also four melds count as melds", "11223344556677",
     1, 0, 1, {234, 234, 567, 567}, ""},
    {"seven pairs only", "11223344557788",
     1, 1, 0, {}, "11 22 33 44 55 77 88 "},
    {"triplets are taken before runs", "11122233345677",
     1, 0, 7, {111, 222, 333, 456}, ""},
    {"the lowest pair value that works wins", "11122233344567",
     1, 0, 1, {123, 234, 234, 567}, ""},
    {"nine gates plus 1", "11123456789991", 1, 0, 9, {111, 123, 456, 789}, ""},
    {"nine gates plus 2", "11123456789992", 1, 0, 2, {111, 345, 678, 999}, ""},
    {"nine gates plus 3", "11123456789993", 1, 0, 1, {123, 345, 678, 999}, ""},
    {"nine gates plus 4", "11123456789994", 1, 0, 9, {111, 234, 456, 789}, ""},
    {"nine gates plus 5", "11123456789995", 1, 0, 5, {111, 234, 678, 999}, ""},
    {"nine gates plus 6", "11123456789996", 1, 0, 1, {123, 456, 678, 999}, ""},
    {"nine gates plus 7", "11123456789997", 1, 0, 9, {111, 234, 567, 789}, ""},
    {"nine gates plus 8", "11123456789998", 1, 0, 8, {111, 234, 567, 999}, ""},
    {"nine gates plus 9", "11123456789999", 1, 0, 1, {123, 456, 789, 999}, ""},
    {"a fifth copy, which no deal holds, is judged all the same", "11112222333341",
     1, 0, 1, {111, 222, 234, 333}, ""},
    {"no value held exactly twice", "11113333555777", 0, 0, 0, {}, ""},
    {"pairs 1, 4 and 7 fail, and so does 9 after three melds", "11112344567799",
     0, 0, 0, {}, "44 77 99 "},
    {"triplets only; every lower pair value fails", "13579135791357",
     1, 0, 9, {111, 333, 555, 777}, ""},
};
// clang-format on

TEST(Judgement, EdgeCasesGiveEveryResultField) {
    for (const auto& row : kEdgeRows) {
        expectResult(row, logic::判定(handFromDigits(row.tiles)), "");
    }
}

TEST(Judgement, SlotOrderDoesNotMatter) {
    for (const auto& row : kEdgeRows) {
        logic::Hand h = handFromDigits(row.tiles);
        for (int turn = 0; turn < 14; ++turn) {
            std::rotate(h.hand.begin(), h.hand.begin() + 1, h.hand.end());
            expectResult(row, logic::判定(h), " rotated " + std::to_string(turn + 1));
        }
    }
}

} // namespace
