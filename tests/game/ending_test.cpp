// Declaring and the four endings, played through real presses on laid-out walls.
#include "game_fixture.h"
#include "ui/tile_picture.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;
using ui::Caption;
using window_controls::menuItem;
using window_controls::tile;
using window_controls::timer1;

// What shownTiles() reports when all fourteen tiles show their back: one "b" per tile,
// space-separated.
std::string backs() {
    return "b b b b b b b b b b b b b b";
}

// Every way a game can be lost ends alike: the dialog, a 0 in the ring, the idle board.
TEST(Endings, EachGameOverPath) {
    // held and drawn are passed to startWith as the thirteen tiles and the first draw; message is
    // the exact text the game-over dialog must carry.
    struct Case {
        const char* name;
        std::string held;
        int drawn;
        int discardsFirst; // presses on the drawn tile before the fatal move
        int fatalTile;     // -1: declare with agari
        QString message;
    };
    // Two wrong declarations (one with waits to list, one with none), two discards that break a
    // complete hand, and one discard made after 22 earlier discards have used up the wall.
    const Case cases[] = {
        {"wrong declaration shows the waits", "1122334455667", 9, 0, -1,
         "上がっていません。\r\n\r\n待ち： 1 4 7"},
        {"wrong declaration without a wait", "1123345567799", 8, 0, -1,
         "上がっていません。\r\n\r\nノーテンです。"},
        {"discard from a complete hand", "1112345678999", 3, 0, 5,
         "上がっています。\r\n\r\n11 123 345 678 999"},
        {"discard of the drawn tile of a complete hand", "1122334455778", 8, 0, 0,
         "上がっています。\r\n\r\n11 22 33 44 55 77 88 "},
        {"no tile left to draw", "1123556778999", 4, 22, 7, "\r\nツモがありません。"},
    };
    for (const auto& c : cases) {
        GameFixture g;
        g.startWith(c.held, c.drawn);
        for (int n = 0; n < c.discardsFirst; ++n) {
            g.pressTile(0);
        }
        // One tick before the fatal move takes Label1 from 300 to 299, so the check under the
        // dialog can show that the clock is not reset until the dialog closes, when it reads 300
        // again.
        g.form->Timer1_Timer();
        const std::string handShown = g.shownTiles();
        bool checkedWhileOpen = false;
        g.presenter.whileOpen = [&] {
            checkedWhileOpen = true;
            // The board keeps what it showed; only the rank label is already new.
            EXPECT_FALSE(timer1(g.window)->isActive()) << c.name;
            EXPECT_EQ(g.window.captionOf(Caption::Label1), "299") << c.name;
            for (const auto l : {Caption::Label1, Caption::Label2, Caption::Nokori}) {
                EXPECT_EQ(g.window.textColourOf(l), ui::kDimGreen) << c.name;
            }
            EXPECT_EQ(g.labelColours(), "dim dim dim dim") << c.name;
            EXPECT_EQ(g.beeps, 1) << c.name;
            // A fresh run starts at position 1, so the game's 0 is already in slot 1 and the
            // position is 2 while the dialog is still open.
            EXPECT_EQ(g.form->history().history[1], 0) << c.name;
            EXPECT_EQ(g.form->history().historyPos, 2) << c.name;
            // In the wall case the Nokori caption is blank and the discarded tile is hidden; in
            // every other case the faces stay as they were before the move.
            if (c.discardsFirst == 22) {
                EXPECT_EQ(g.window.captionOf(Caption::Nokori), "") << c.name;
                EXPECT_FALSE(tile(g.window, c.fatalTile)->isVisible()) << c.name;
            } else {
                EXPECT_EQ(g.shownTiles(), handShown) << c.name;
            }
        };
        if (c.fatalTile < 0) {
            g.pressAgari();
        } else {
            // The fatal discard is made with the right button on that tile.
            g.pressTile(c.fatalTile, Qt::RightButton);
        }
        EXPECT_TRUE(checkedWhileOpen) << c.name;
        ASSERT_EQ(g.presenter.shown.size(), 1u) << c.name;
        EXPECT_EQ(g.presenter.shown[0].kind, "GameOver") << c.name;
        EXPECT_EQ(g.presenter.shown[0].message, c.message) << c.name;
        // Once closed: the idle board, every tile shown again as a back.
        EXPECT_EQ(g.form->gameState(), game::GameState::Idle) << c.name;
        EXPECT_EQ(g.shownTiles(), backs()) << c.name;
        // The tile hidden in the wall case must be visible again once the board is reset; a
        // declaration checks tile 0 instead.
        EXPECT_TRUE(tile(g.window, c.fatalTile < 0 ? 0 : c.fatalTile)->isVisible()) << c.name;
        EXPECT_EQ(g.window.captionOf(Caption::Agari), "スタート") << c.name;
        EXPECT_EQ(g.window.captionOf(Caption::Label1), "300") << c.name;
        EXPECT_FALSE(menuItem(g.window, "mnuRet")->isEnabled()) << c.name;
        EXPECT_EQ(g.labelColours(), "dim dim dim hidden") << c.name;
    }
}

// 50 ticks leave 250 seconds; the held hand is complete, so each of the first nine declarations
// wins and deals again without opening a dialog.
TEST(Endings, WinsCountUpAndTheTenthClears) {
    GameFixture g;
    g.startWith("1112345678999", 1);
    for (int n = 0; n < 50; ++n) {
        g.form->Timer1_Timer();
    }
    const char* const counts[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    for (int n = 1; n <= 9; ++n) {
        g.pressAgari();
        ASSERT_EQ(g.window.captionOf(Caption::Agari), QString::fromUtf8(counts[n - 1]));
        EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
        // The set steps by one, modulo 3, with each new deal: indexing "201201201" by n - 1 gives
        // 2 after the first win, 0 after the second, 1 after the third.
        EXPECT_EQ(g.form->tileSet(), "201201201"[n - 1] - '0') << "after win " << n;
        EXPECT_TRUE(timer1(g.window)->isActive());
        EXPECT_EQ(g.form->timeLeft(), 250) << "the clock runs on through the new deal";
    }
    ASSERT_TRUE(g.presenter.shown.empty());
    g.presenter.whileOpen = [&] {
        EXPECT_EQ(g.window.captionOf(Caption::Agari), "１０");
        EXPECT_EQ(g.window.captionOf(Caption::Label3), "九級");
        EXPECT_EQ(g.labelColours(), "dim dim dim dim");
        EXPECT_FALSE(timer1(g.window)->isActive());
        EXPECT_EQ(g.beeps, 1);
    };
    g.pressAgari();
    ASSERT_EQ(g.presenter.shown.size(), 1u);
    EXPECT_EQ(g.presenter.shown[0].kind, "cle");
    // The clear scores the seconds left, 250, which also becomes the whole total, since the ring
    // held only zeros.
    EXPECT_EQ(g.presenter.shown[0].score, 250);
    // Total 250 is 九級; the next game replaces a 0 and needs 50 for 八級.
    EXPECT_EQ(g.presenter.shown[0].message,
              "あなたは九級です。\r\n次回50点でランクが\r\n上がります。");
    EXPECT_EQ(g.form->history().history[1], 250);
    EXPECT_EQ(g.form->history().historyTotal, 250);
    EXPECT_EQ(g.window.captionOf(Caption::Agari), "スタート");
    EXPECT_EQ(g.form->gameState(), game::GameState::Idle);
    EXPECT_EQ(g.labelColours(), "dim dim dim hidden");
}

// Held 5666777889999 waits on a 6 alone, and the wall keeps its last 6 for the 23rd draw.
const std::string kCompleteAtTheLastDraw = "5666777889999"
                                           "1111222233334444555788"
                                           "6";

// Declaring first deals the wall, and each of the 22 discards on tile 0 draws once more, so the
// caption reads 23 when the 6 has just been drawn.
TEST(Endings, AHandCompleteAtTheTwentyThirdDraw) {
    for (const bool declare : {true, false}) {
        GameFixture g;
        g.dealNext(kCompleteAtTheLastDraw);
        g.pressAgari();
        for (int n = 1; n < 23; ++n) {
            g.pressTile(0);
        }
        ASSERT_TRUE(g.presenter.shown.empty()) << "not complete before the last draw";
        ASSERT_EQ(g.window.captionOf(Caption::Nokori), "23");
        if (declare) {
            g.pressAgari();
            EXPECT_TRUE(g.presenter.shown.empty());
            // The 23rd draw still wins normally: the count becomes "１" and a fresh deal starts at
            // draw 1.
            EXPECT_EQ(g.window.captionOf(Caption::Agari), "１");
            EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1") << "a new deal";
            EXPECT_EQ(g.form->gameState(), game::GameState::InPlay);
        } else {
            // The complete hand is checked first: the wall being used up does not matter.
            g.pressTile(4);
            ASSERT_EQ(g.presenter.shown.size(), 1u);
            // The decomposition shown includes the drawn 6 as part of 567 and 66.
            EXPECT_EQ(g.presenter.shown[0].message, "上がっています。\r\n\r\n567 66 678 789 999");
            EXPECT_EQ(g.form->gameState(), game::GameState::Idle);
        }
    }
}

// Whatever ended the game before, the next one starts from 300 seconds, no hand won, draw 1
// and bright labels; the idle board between them takes neither F5 nor presses on the tiles.
TEST(Endings, ASecondGameInTheSameRunStartsAfresh) {
    // Each first game ends with exactly one dialog, by wrong declaration, by clear, or by an
    // exhausted wall.
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> firstGame;
    };
    const Case cases[] = {
        {"game over after two wins, ticks and discards",
         [](GameFixture& g) {
             g.startWith("1112345678999", 1);
             g.pressAgari();
             // dealNext lays out the following deal, so the second hand begins incomplete and the
             // later declaration loses.
             g.dealNext("1123556778999", 4); // never complete
             g.pressAgari();
             for (int n = 0; n < 5; ++n) {
                 g.form->Timer1_Timer();
             }
             for (int n = 0; n < 3; ++n) {
                 g.pressTile(0);
             }
             ASSERT_EQ(g.window.captionOf(Caption::Agari), "２");
             // Three discards after the first draw leave the caption at 4.
             ASSERT_EQ(g.window.captionOf(Caption::Nokori), "4");
             g.pressAgari(); // not complete
         }},
        {"clear",
         [](GameFixture& g) {
             g.startWith("1112345678999", 1);
             for (int n = 0; n < 10; ++n) {
                 g.form->Timer1_Timer();
                 g.pressAgari();
             }
         }},
        {"wall used up",
         [](GameFixture& g) {
             g.startWith("1123556778999", 4);
             for (int n = 0; n < 22; ++n) {
                 g.pressTile(0);
             }
             g.form->Timer1_Timer();
             g.pressTile(7);
         }},
    };
    for (const auto& c : cases) {
        GameFixture g;
        c.firstGame(g);
        ASSERT_EQ(g.presenter.shown.size(), 1u) << c.name;
        ASSERT_EQ(g.form->gameState(), game::GameState::Idle) << c.name;

        // A tile set is known by now, so F5 or a press would show faces if they acted.
        g.key(Qt::Key_F5);
        g.pressTile(0);
        g.pressTile(9, Qt::RightButton);
        EXPECT_EQ(g.shownTiles(), backs()) << c.name;
        EXPECT_EQ(g.presenter.shown.size(), 1u) << c.name;
        EXPECT_EQ(g.form->gameState(), game::GameState::Idle) << c.name;
        EXPECT_EQ(g.labelColours(), "dim dim dim hidden") << c.name;

        // The new deal has a complete hand, so one tick and one win show a fresh 299 and a count
        // of "１", with no trace of the first game's wins or clock.
        g.dealNext("1112345678999", 1);
        g.pressAgari();
        EXPECT_EQ(g.window.captionOf(Caption::Label1), "300") << c.name;
        EXPECT_EQ(g.window.captionOf(Caption::Agari), "上がり") << c.name;
        EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1") << c.name;
        EXPECT_EQ(g.labelColours(), "bright bright bright bright") << c.name;
        g.form->Timer1_Timer();
        EXPECT_EQ(g.window.captionOf(Caption::Label1), "299") << c.name;
        g.pressAgari();
        EXPECT_EQ(g.window.captionOf(Caption::Agari), "１") << c.name;
        EXPECT_EQ(g.presenter.shown.size(), 1u) << c.name;
    }
}

// 400 ticks run the clock past 300, yet no dialog opens: the clock stops at 0 and ten wins still
// clear, with a score of 0 written to slot 1.
TEST(Endings, AClearAtZeroSecondsScoresZero) {
    GameFixture g;
    g.startWith("1112345678999", 1);
    for (int n = 0; n < 400; ++n) {
        g.form->Timer1_Timer();
    }
    for (int n = 0; n < 10; ++n) {
        g.pressAgari();
    }
    ASSERT_EQ(g.presenter.shown.size(), 1u);
    EXPECT_EQ(g.presenter.shown[0].kind, "cle");
    EXPECT_EQ(g.presenter.shown[0].score, 0);
    EXPECT_EQ(g.form->history().history[1], 0);
    EXPECT_EQ(g.form->history().historyPos, 2);
}

// Below 1100 the rank label is dim green while idle and takes its colour only in play; from 1100
// up it keeps the same colour idle and in play.
TEST(Endings, RankLabelColourByTotal) {
    struct Case {
        int total;
        const char* rank;
        ui::ColourWord inPlay;
    };
    const Case cases[] = {
        {1099, "一級", ui::kBrightGreen},
        {1100, "初段", ui::kOlive},
        {2000, "名人", ui::kYellow},
    };
    for (const auto& c : cases) {
        // Slot 1 holds the whole total minus what slots 2.. carry, within 300 each.
        std::string record = "1\r\n";
        int rest = c.total;
        // Each slot takes at most 300 of what remains: 1099 gives 300, 300, 300, 199, then zeros.
        for (int slot = 1; slot <= 10; ++slot) {
            const int take = rest > 300 ? 300 : rest;
            record += std::to_string(take) + "\r\n";
            rest -= take;
        }
        // An empty twelfth line, as a first run's record has.
        record += "\r\n";
        GameFixture g({.record = record});
        EXPECT_EQ(g.window.captionOf(Caption::Label3), QString::fromUtf8(c.rank)) << c.total;
        const ui::ColourWord idle = c.total >= 1100 ? c.inPlay : ui::kDimGreen;
        EXPECT_EQ(g.window.textColourOf(Caption::Label3), idle) << c.total;
        g.pressAgari();
        EXPECT_EQ(g.window.textColourOf(Caption::Label3), c.inPlay) << c.total;
    }
}

// Position 1 means slot 1 is the next one replaced, so this game's 0 takes the place of one 110.
TEST(Endings, AGameOverCanLowerTheRank) {
    // Ten scores of 110: total 1100 (初段); a game over replaces slot 1 with 0.
    std::string record = "1\r\n";
    for (int slot = 1; slot <= 10; ++slot) {
        record += "110\r\n";
    }
    record += "1\r\n";
    GameFixture g({.record = record});
    ASSERT_EQ(g.window.captionOf(Caption::Label3), "初段");
    g.startWith("1122334455667", 9);
    // Once in play, the 初段 label is olive.
    ASSERT_EQ(g.window.textColourOf(Caption::Label3), ui::kOlive);
    bool checkedWhileOpen = false;
    g.presenter.whileOpen = [&] {
        // Already painted by the new total, not the olive of the one before.
        checkedWhileOpen = true;
        EXPECT_EQ(g.window.captionOf(Caption::Label3), "二級");
        EXPECT_EQ(g.window.textColourOf(Caption::Label3), ui::kDimGreen);
    };
    g.pressAgari();
    EXPECT_TRUE(checkedWhileOpen);
    // 1100 - 110 + 0 = 990.
    EXPECT_EQ(g.form->history().historyTotal, 990);
    EXPECT_EQ(g.window.captionOf(Caption::Label3), "二級");
    EXPECT_EQ(g.window.textColourOf(Caption::Label3), ui::kDimGreen);
}

// Position 10 makes slot 10 the next one replaced; the ten fives total 50.
TEST(Endings, ClosingDuringAGameRecordsZeroWithoutTouchingTheLabel) {
    std::string record = "10\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n2\r\n";
    GameFixture g({.record = record});
    g.pressAgari();
    for (int n = 0; n < 400; ++n) {
        g.form->Timer1_Timer(); // a countdown that reached 0 still records 0
    }
    g.key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(g.window.isVisible());
    // Slot 10's 5 becomes 0 on disk, but the total in memory stays 50.
    EXPECT_EQ(g.form->history().historyTotal, 50) << "the total is not recomputed at exit";
    // The 0 lands in slot 10 and the position wraps from 10 to 1; the twelfth line changes from 2
    // to 0.
    EXPECT_EQ(g.recordBytes(), "1\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n0\r\n0\r\n");
}

// Nothing was played, so the position stays at 1, all ten slots hold 0, and the twelfth line is
// left empty.
TEST(Endings, ClosingTheIdleBoardOfAFirstRun) {
    GameFixture g;
    g.window.close();
    EXPECT_EQ(g.recordBytes(), "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n");
}

// The unfinished hand counts as a game of 0: slot 1 holds it, the position moves to 2, and the
// twelfth line becomes 1.
TEST(Endings, ClosingDuringTheFirstHandOfAFirstRun) {
    GameFixture g;
    g.pressAgari();
    g.window.close();
    EXPECT_EQ(g.recordBytes(), "2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
}

} // namespace
