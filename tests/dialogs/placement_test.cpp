// Twips to pixels and where the game-over and clear dialogs are placed.
#include "qt_printers.h"
#include "ui/dialogs/placement.h"
#include "ui/twips.h"

#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One row of the conversion table. The cases pin the rule at 15 twips a pixel, rounded to the
// nearest: 7 twips is 0.47 and gives 0, 8 is 0.53 and gives 1, and -8 gives -1, so negatives round
// by size the same way.
struct TwipsCase {
    int twips;
    int pixels;
};

// A failing case is named by its twips alone, since the pixels are what is checked.
void PrintTo(const TwipsCase& c, std::ostream* out) {
    *out << c.twips << " twips";
}

class TwipsTest : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsTest, RoundsToTheNearestPixel) {
    EXPECT_EQ(ui::twipsToPixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Values, TwipsTest,
                         ::testing::Values(TwipsCase{0, 0}, TwipsCase{15, 1}, TwipsCase{7, 0},
                                           TwipsCase{8, 1}, TwipsCase{22, 1}, TwipsCase{23, 2},
                                           TwipsCase{2360, 157}, TwipsCase{1750, 117},
                                           TwipsCase{615, 41}, TwipsCase{2895, 193},
                                           TwipsCase{4110, 274}, TwipsCase{-8, -1},
                                           TwipsCase{-2360, -157}));

// Each of the four values converts on its own: 200, 270, 1300 and 375 twips are 13.3, 18, 86.7 and
// 25 pixels, which round to 13, 18, 87 and 25.
TEST(TwipsRect, ConvertsEachEdge) {
    EXPECT_EQ(ui::twipsRect(200, 270, 1300, 375), QRect(13, 18, 87, 25));
    EXPECT_EQ(ui::twipsRect(840, 720, 3495, 255), QRect(56, 48, 233, 17));
}

struct PlaceCase {
    QPoint owner;
    QPoint dialog;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << "owner at ";
    PrintTo(c.owner, out);
}

class PlacementTest : public ::testing::TestWithParam<PlaceCase> {};

// The expected offset (157, 117) is the 2360 and 1750 twips cases converted, added to the owner's
// top-left.
TEST_P(PlacementTest, OffsetFromTheOwnersCorner) {
    EXPECT_EQ(ui::placedTopLeft(GetParam().owner), GetParam().dialog);
}

// The offset is not clamped to the screen: a window near an edge lets the dialog stick out.
INSTANTIATE_TEST_SUITE_P(Owners, PlacementTest,
                         ::testing::Values(PlaceCase{{0, 0}, {157, 117}},
                                           PlaceCase{{100, 50}, {257, 167}},
                                           PlaceCase{{-300, -20}, {-143, 97}},
                                           PlaceCase{{1800, 1000}, {1957, 1117}}));

struct CentreCase {
    QRect ownerFrame;
    QSize outerSize;
    QPoint topLeft;
};

void PrintTo(const CentreCase& c, std::ostream* out) {
    PrintTo(c.ownerFrame, out);
}

class CentringArithmeticTest : public ::testing::TestWithParam<CentreCase> {};

// The expected corner is the owner's corner plus half the size difference, halved as integers:
// (501 - 115) / 2 = 193 and (220 - 277) / 2 = -28, so a dialog taller than its owner starts above
// it.
TEST_P(CentringArithmeticTest, OuterFrameCentredOverTheOwners) {
    EXPECT_EQ(ui::centredTopLeft(GetParam().ownerFrame, GetParam().outerSize), GetParam().topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, CentringArithmeticTest,
    ::testing::Values(CentreCase{QRect(0, 0, 501, 220), QSize(115, 277), QPoint(193, -28)},
                      CentreCase{QRect(300, 200, 501, 220), QSize(284, 112), QPoint(408, 254)},
                      CentreCase{QRect(-100, 50, 400, 300), QSize(100, 100), QPoint(50, 150)}));

// The owner is never shown. Moving it twice checks that each call reads where the owner stands at
// that moment.
TEST(PlaceFromOwner, FollowsTheOwnerWhereverItWasMoved) {
    QWidget owner;
    QDialog dialog(&owner);
    for (const QPoint at : {QPoint(300, 200), QPoint(40, 610)}) {
        owner.move(at);
        ui::placeFromOwner(dialog, owner);
        EXPECT_EQ(dialog.pos(), at + QPoint(157, 117));
    }
}

} // namespace
