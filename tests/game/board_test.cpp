// The playing board driven like a player: idle board, start, deals, discards, F5, the clock.
#define QTEST_QPA_MOUSE_HANDLING
#include "game_fixture.h"
#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;
using ui::Caption;
using window_controls::agari;
using window_controls::gameMenu;
using window_controls::label;
using window_controls::menuItem;
using window_controls::tile;
using window_controls::timer1;

std::string backs() {
    return "b b b b b b b b b b b b b b";
}

// The pictures of these values in one tile set: 'm' characters, 'p' circles, 's' bamboo.
std::string faces(char set, const std::string& values) {
    std::string out;
    for (const char v : values) {
        out += (out.empty() ? "" : " ") + std::string{set, v};
    }
    return out;
}

TEST(Board, StartupLeavesTheIdleBoard) {
    GameFixture g;
    EXPECT_EQ(g.shownTiles(), backs());
    for (int slot = 0; slot < 14; ++slot) {
        EXPECT_FALSE(tile(g.window, slot)->isEnabled()) << slot;
        EXPECT_EQ(tile(g.window, slot)->size(), QSize(30, 38)) << slot;
    }
    EXPECT_EQ(g.window.captionOf(Caption::Label1), "300");
    EXPECT_EQ(g.window.captionOf(Caption::Agari), "スタート");
    EXPECT_EQ(g.window.captionOf(Caption::Label2), "得点");
    EXPECT_EQ(g.window.captionOf(Caption::Label3), "\u3000\u3000");
    EXPECT_FALSE(label(g.window, "nokori")->isVisible());
    EXPECT_FALSE(menuItem(g.window, "mnuRet")->isEnabled());
    EXPECT_FALSE(timer1(g.window)->isActive());
    for (const auto c : {Caption::Label1, Caption::Label2, Caption::Label3}) {
        EXPECT_EQ(g.window.textColourOf(c), ui::kDimGreen);
    }
    // An empty record file now exists in the working directory.
    EXPECT_EQ(g.recordBytes(), "");

    // F5 does nothing while idle; a press on a back or on the gap beside Te(0) does nothing.
    g.key(Qt::Key_F5);
    g.pressTile(5);
    QTest::mousePress(g.window.centralWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(425, 40));
    EXPECT_EQ(g.shownTiles(), backs());
    EXPECT_EQ(g.form->gameState(), game::GameState::Idle);
}

TEST(Board, WindowLayoutAndMenu) {
    GameFixture g;
    EXPECT_EQ(g.window.windowTitle(), "Quorvane");
    EXPECT_EQ(g.window.centralWidget()->size(), QSize(491, 165));
    EXPECT_EQ(g.window.centralWidget()->geometry().top(),
              g.window.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(g.window.minimumSize(), g.window.maximumSize()) << "fixed size";
    EXPECT_FALSE(g.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(tile(g.window, i)->pos(), QPoint(30 * i - 9, 25)) << i;
    }
    EXPECT_EQ(tile(g.window, 0)->pos(), QPoint(441, 25));
    EXPECT_EQ(label(g.window, "nokori")->geometry(), QRect(448, 68, 17, 17));
    EXPECT_EQ(label(g.window, "Label3")->geometry(), QRect(56, 112, 57, 35));
    EXPECT_EQ(label(g.window, "Label2")->geometry(), QRect(232, 118, 68, 25));
    EXPECT_EQ(label(g.window, "Label1")->geometry(), QRect(286, 112, 57, 35));
    EXPECT_EQ(agari(g.window)->geometry(), QRect(376, 104, 97, 41));
    // Stacking from the top: agari, nokori, Label3, Label2, Label1, the tiles.
    const QObjectList& kids = g.window.centralWidget()->children();
    const auto at = [&](const QObject* o) { return kids.indexOf(const_cast<QObject*>(o)); };
    EXPECT_GT(at(agari(g.window)), at(label(g.window, "nokori")));
    EXPECT_GT(at(label(g.window, "nokori")), at(label(g.window, "Label3")));
    EXPECT_GT(at(label(g.window, "Label3")), at(label(g.window, "Label2")));
    EXPECT_GT(at(label(g.window, "Label2")), at(label(g.window, "Label1")));
    EXPECT_GT(at(label(g.window, "Label1")), at(tile(g.window, 0)));
    // "得点" stays whole over Label1: its text ends left of Label1's digits.
    EXPECT_EQ(g.window.childAt(g.window.centralWidget()->mapTo(&g.window, QPoint(290, 125))),
              label(g.window, "Label2"));

    EXPECT_EQ(gameMenu(g.window)->title(), "ゲーム(&G)");
    EXPECT_EQ(menuItem(g.window, "mnuRet")->text(), "配牌に戻す(&R)");
    EXPECT_EQ(menuItem(g.window, "mnuRet")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(menuItem(g.window, "mnuSco")->text(), "成績表(&S)");
    EXPECT_EQ(menuItem(g.window, "mnuSco")->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(menuItem(g.window, "mnuEnd")->text(), "Quorvaneの終了(&X)");
    EXPECT_EQ(menuItem(g.window, "mnuEnd")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(menuItem(g.window, "mnuVer")->text(), "バージョン情報(&A)");
    const auto items = gameMenu(g.window)->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(g.window.menuBar()->actions().last(), menuItem(g.window, "mnuVer"));
}

TEST(Board, FontsAreJapaneseFaces) {
    GameFixture g;
    // The design's names map to IPA fonts, never to a face without Japanese glyphs.
    for (const QWidget* w :
         {static_cast<QWidget*>(label(g.window, "Label1")), static_cast<QWidget*>(agari(g.window)),
          static_cast<QWidget*>(label(g.window, "nokori"))}) {
        const QFontMetrics metrics(w->font());
        EXPECT_TRUE(metrics.inFontUcs4(U'得')) << w->font().family().toStdString();
        EXPECT_TRUE(QFontInfo(w->font()).family().startsWith("IPA"))
            << QFontInfo(w->font()).family().toStdString();
    }
    EXPECT_EQ(label(g.window, "Label1")->font().pointSizeF(), 18);
    EXPECT_EQ(agari(g.window)->font().pointSizeF(), 12);
    EXPECT_TRUE(agari(g.window)->font().bold());
}

TEST(Board, TheMenuBarHasThePlatformsMenuFontLikeItsDropDown) {
    GameFixture g;
    // The bold window font stays with the window's own controls; the menu bar, drawn by the
    // platform, shows its items in the same font as the drop-down under it.
    const QFont bar = g.window.menuBar()->font();
    const QFont dropDown = gameMenu(g.window)->font();
    EXPECT_EQ(bar.toString(), dropDown.toString());
    EXPECT_EQ(bar.toString(), QApplication::font(g.window.menuBar()).toString());
    EXPECT_FALSE(bar.bold());
    EXPECT_TRUE(g.window.font().bold());
    EXPECT_EQ(label(g.window, "nokori")->font().toString(), g.window.font().toString());
}

TEST(Board, AnyButtonStartsAGameOnThePress) {
    for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        GameFixture g;
        QTest::mousePress(agari(g.window), button);
        // Acting on the press: the deal is there before the button comes up.
        EXPECT_EQ(g.form->gameState(), game::GameState::InPlay) << button;
        QTest::mouseRelease(agari(g.window), button);
        EXPECT_EQ(g.window.captionOf(Caption::Agari), "上がり");
        EXPECT_TRUE(timer1(g.window)->isActive());
        EXPECT_TRUE(menuItem(g.window, "mnuRet")->isEnabled());
        EXPECT_TRUE(label(g.window, "nokori")->isVisible());
        EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
        EXPECT_EQ(g.window.captionOf(Caption::Label1), "300") << "until the first tick";
        for (const auto c : {Caption::Label1, Caption::Label2, Caption::Label3, Caption::Nokori}) {
            EXPECT_EQ(g.window.textColourOf(c), ui::kBrightGreen);
        }
        for (int slot = 0; slot < 14; ++slot) {
            EXPECT_TRUE(tile(g.window, slot)->isEnabled());
        }
    }
}

// Deals of a source that really shuffles, read off as the player sees them: each deal shuffles
// the order that the one before left, and F5 deals the same wall again without a shuffle.
TEST(Board, KnownDealsOfAShufflingSourceAndF5BringsThemBack) {
    GameFixture g({.shuffles = true});
    g.pressAgari(Qt::RightButton);
    ASSERT_EQ(g.form->tileSet(), 1) << "a fresh record's first deal shows circles";
    // The drawn tile first, then the thirteen in ascending order.
    const std::string firstDeal = "p3 p1 p2 p2 p3 p4 p5 p7 p8 p8 p9 p9 p9 p9";
    EXPECT_EQ(g.shownTiles(), firstDeal);
    EXPECT_EQ(g.form->hand().wallPos, 15);

    const auto discardSome = [&g] {
        std::vector<std::string> seen;
        for (const int slot : {0, 13, 1, 0}) {
            g.pressTile(slot);
            seen.push_back(g.shownTiles());
        }
        return seen;
    };
    const std::vector<std::string> afterDiscards = discardSome();
    ASSERT_TRUE(g.presenter.shown.empty());
    g.key(Qt::Key_F5);
    EXPECT_EQ(g.shownTiles(), firstDeal);
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
    EXPECT_EQ(discardSome(), afterDiscards) << "the same draws as after the deal";

    g.pressAgari(); // not complete: the game is over
    ASSERT_EQ(g.presenter.shown.size(), 1u);
    g.pressAgari(); // the next game: a fresh shuffle of the wall as it stood, in bamboo
    EXPECT_EQ(g.shownTiles(), "s4 s1 s2 s2 s3 s3 s4 s4 s7 s7 s8 s8 s9 s9");
}

TEST(Board, TileSetsCycleAcrossDealsAndRecords) {
    struct Case {
        const char* name;
        std::string record;
        std::array<int, 3> sets; // of the first three deals
    };
    const Case cases[] = {
        {"no tile set", "", {1, 2, 0}},
        {"tile set 0", "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", {1, 2, 0}},
        {"tile set 2", "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n", {0, 1, 2}},
    };
    for (const auto& c : cases) {
        GameFixture g({.record = c.record});
        // A complete hand, dealt again and again since the shuffle changes nothing.
        g.startWith("1112345678999", 1);
        for (int deal = 0; deal < 3; ++deal) {
            if (deal > 0) {
                g.pressAgari();
            }
            // Every tile, the drawn one first, in the set of the deal.
            EXPECT_EQ(g.form->tileSet(), c.sets[deal]) << c.name << " deal " << deal + 1;
            EXPECT_EQ(g.shownTiles(), faces("mps"[c.sets[deal]], "11112345678999"))
                << c.name << " deal " << deal + 1;
        }
    }
}

TEST(Board, PressingTheDrawnTileOrAHeldTile) {
    GameFixture g;
    // Held 1 2 2 3 3 4 4 5 5 6 7 8 9, drawn 6, next draws 7 then 8 (the rest in value order).
    g.startWith("1223344556789", 6);
    ASSERT_EQ(g.heldValues(), (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9}));
    ASSERT_EQ(g.form->hand().hand[0], 6);

    g.pressTile(0, Qt::RightButton); // the drawn tile goes; the thirteen stay
    EXPECT_EQ(g.heldValues(), (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9}));
    EXPECT_EQ(g.form->hand().hand[0], 1);
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "2");

    g.pressTile(13); // the 9 goes; the drawn 1 is sorted in
    EXPECT_EQ(g.heldValues(), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8}));
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "3");
    EXPECT_EQ(g.shownTiles(), "p1 p1 p1 p2 p2 p3 p3 p4 p4 p5 p5 p6 p7 p8");
}

TEST(Board, DoubleClickDiscardsTwice) {
    GameFixture g;
    g.startWith("1223344556789", 6);
    // A real double click: press, release, double-click, release.
    QTest::mouseDClick(tile(g.window, 13), Qt::LeftButton, Qt::NoModifier, QPoint(15, 19));
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "3");
    // First the 9 went (drawn 6 sorted in), then what lay in slot 13 after it, the 8.
    EXPECT_EQ(g.heldValues(), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7}));
}

TEST(Board, RestartBringsBackTheDealWithoutTouchingTheClock) {
    GameFixture g;
    g.startWith("1123556778999", 4); // never complete, whatever is discarded below
    const auto dealt = g.form->hand().hand;
    const std::string shown = g.shownTiles();
    for (int n = 0; n < 5; ++n) {
        g.pressTile(n);
    }
    g.form->Timer1_Timer();
    g.form->Timer1_Timer();
    g.key(Qt::Key_F5);
    EXPECT_EQ(g.form->hand().hand, dealt);
    EXPECT_EQ(g.shownTiles(), shown);
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
    EXPECT_EQ(g.form->timeLeft(), 298);
    EXPECT_EQ(g.window.captionOf(Caption::Label1), "298");
    EXPECT_EQ(g.form->tileSet(), 1);
    EXPECT_TRUE(timer1(g.window)->isActive());
}

TEST(Board, RestartKeepsTheWonHandsAndTheTileSet) {
    GameFixture g;
    g.startWith("1112345678999", 1);
    g.pressAgari();
    ASSERT_EQ(g.window.captionOf(Caption::Agari), "１");
    g.form->Timer1_Timer();
    g.key(Qt::Key_F5);
    EXPECT_EQ(g.window.captionOf(Caption::Agari), "１");
    EXPECT_EQ(g.shownTiles(), faces('s', "11112345678999"));
    EXPECT_EQ(g.window.captionOf(Caption::Label1), "299");
    g.pressAgari();
    EXPECT_EQ(g.window.captionOf(Caption::Agari), "２") << "the count goes on from before F5";
}

TEST(Board, DrawNumberRunsFromOneToTwentyThree) {
    GameFixture g;
    // Seven distinct pairs need all of 1..7: held 1 1 2 3 5 5 6 7 7 9 9 9 8, never complete.
    g.startWith("1123556778999", 4);
    for (int n = 1; n <= 23; ++n) {
        ASSERT_EQ(g.window.captionOf(Caption::Nokori), QString::number(n));
        ASSERT_EQ(g.form->hand().wallPos, 14 + n);
        if (n < 23) {
            ASSERT_FALSE(logic::判定(g.form->hand()).complete()) << "draw " << n;
            g.pressTile(0);
        }
    }
}

TEST(Board, TheClockRunsDownToZeroAndTheGameGoesOn) {
    GameFixture g;
    g.startWith("1112345678999", 2);
    for (int n = 0; n < 299; ++n) {
        g.form->Timer1_Timer();
    }
    EXPECT_EQ(g.window.captionOf(Caption::Label1), "1");
    EXPECT_EQ(g.window.textColourOf(Caption::Label1), ui::kBrightGreen);
    g.form->Timer1_Timer();
    g.form->Timer1_Timer(); // stays at 0
    EXPECT_EQ(g.window.captionOf(Caption::Label1), "0");
    for (const auto c : {Caption::Label1, Caption::Label2, Caption::Label3, Caption::Nokori}) {
        EXPECT_EQ(g.window.textColourOf(c), ui::kDimGreen);
    }
    EXPECT_TRUE(timer1(g.window)->isActive());
    g.pressAgari(); // a complete hand still wins at 0 seconds
    EXPECT_EQ(g.window.captionOf(Caption::Agari), "１");
    EXPECT_EQ(g.form->gameState(), game::GameState::InPlay);
}

} // namespace
