// Centring on the whole screen in twips, and the one centring again when the frame turns up.
#include "ui/screen_centring.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ScreenCase {
    const char* name;
    QRect screen;
    QSize outer;
    QPoint topLeft;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenCentringTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenCentringTest, OuterFrameCentredOnTheWholeScreen) {
    const QPoint at = ui::screenCentredTopLeft(GetParam().screen, GetParam().outer);
    EXPECT_EQ(at.x(), GetParam().topLeft.x());
    EXPECT_EQ(at.y(), GetParam().topLeft.y());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenCentringTest,
    ::testing::Values(
        ScreenCase{"even margins", QRect(0, 0, 800, 800), QSize(200, 100), QPoint(300, 350)},
        // 265.5 and 281.5 pixels: the half twip becomes a whole pixel.
        ScreenCase{"half pixels", QRect(0, 0, 1024, 768), QSize(493, 205), QPoint(266, 282)},
        ScreenCase{"second screen", QRect(1024, 0, 1280, 1024), QSize(500, 200), QPoint(1414, 412)},
        // Not clamped: it sticks out on both sides alike.
        ScreenCase{"larger than the screen", QRect(0, 0, 400, 300), QSize(491, 184),
                   QPoint(-46, 58)}));

// One report of the window's geometry after its centring, and what the watcher must answer.
struct Move {
    QRect frame;
    QRect client;
    bool recentre;
};

struct WatchCase {
    const char* name;
    std::vector<Move> moves;
    bool stillWatching;
};

void PrintTo(const WatchCase& c, std::ostream* out) {
    *out << c.name;
}

// Centred before the showing for a menu bar and client area of 491 x 184 at (267, 292); the
// window manager then adds a 1 pixel border and a 20 pixel title bar.
constexpr QPoint kCentredAt(267, 292);
constexpr QSize kBare(491, 184);
const QRect kUnframed(kCentredAt, kBare);
const QRect kFramedInPlace(267, 292, 493, 205);
const QRect kClientInFrame(268, 312, 491, 184);

class StartupCentringTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(StartupCentringTest, CentresAgainOnceWhenTheFrameArrivesInPlace) {
    ui::StartupCentring watcher;
    watcher.centred(kCentredAt, kBare);
    for (std::size_t i = 0; i < GetParam().moves.size(); ++i) {
        const Move& m = GetParam().moves[i];
        EXPECT_EQ(watcher.needsRecentring(m.frame, m.client), m.recentre) << "move " << i;
    }
    EXPECT_EQ(watcher.watching(), GetParam().stillWatching);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StartupCentringTest,
    ::testing::Values(
        WatchCase{"the frame's corner where the window asked to be",
                  {{kUnframed, kUnframed, false}, {kFramedInPlace, kClientInFrame, true}},
                  false},
        WatchCase{"the client area where the window asked to be",
                  {{QRect(266, 272, 493, 205), kUnframed, true}},
                  false},
        // At a device pixel ratio of 2 a frame edge of odd device pixels rounds either way.
        WatchCase{"rounded by a pixel at a higher pixel ratio",
                  {{QRect(266, 291, 494, 206), QRect(267, 301, 491, 184), true}},
                  false},
        WatchCase{"only once, whatever comes after",
                  {{kFramedInPlace, kClientInFrame, true},
                   {QRect(266, 282, 493, 205), QRect(267, 302, 491, 184), false},
                   {QRect(266, 282, 495, 210), QRect(268, 304, 491, 184), false}},
                  false},
        WatchCase{"no window manager: no frame ever comes",
                  {{kUnframed, kUnframed, false}, {kUnframed, kUnframed, false}},
                  true},
        WatchCase{"moved by the player before the frame came",
                  {{QRect(QPoint(100, 80), kBare), QRect(QPoint(100, 80), kBare), false},
                   {QRect(100, 80, 493, 205), QRect(101, 100, 491, 184), false}},
                  false},
        WatchCase{"moved by the player with the frame already there",
                  {{QRect(400, 10, 493, 205), QRect(401, 30, 491, 184), false}},
                  false}));

TEST(StartupCentring, NothingToDoBeforeTheFirstCentring) {
    ui::StartupCentring watcher;
    EXPECT_FALSE(watcher.needsRecentring(kFramedInPlace, kClientInFrame));
    EXPECT_FALSE(watcher.watching());
}

} // namespace
