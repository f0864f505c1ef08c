// The game played from the keyboard against the same game played with the mouse: in each state
// every way of pressing a tile or agari, by its direct key or by the focus and Space or Enter,
// must do exactly what a mouse press does. Keys go in through the window, as a player's do.
#include "game/game_fixture.h"
#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;
using ui::Caption;
using window_controls::agari;
using window_controls::menuItem;
using window_controls::tile;
using window_controls::timer1;

std::string backs() {
    return "b b b b b b b b b b b b b b";
}

// One key press and release, through the window to whatever has its focus.
void type(GameFixture& g, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(g.window.windowHandle(), key, mods);
}

// A key held down: the press, three repeats of the keyboard's auto-repeat, the release.
void hold(GameFixture& g, Qt::Key key) {
    QWindow* w = g.window.windowHandle();
    qt_handleKeyEvent(w, QEvent::KeyPress, key, Qt::NoModifier, QString(), false);
    for (int n = 0; n < 3; ++n) {
        qt_handleKeyEvent(w, QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        qt_handleKeyEvent(w, QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    }
    qt_handleKeyEvent(w, QEvent::KeyRelease, key, Qt::NoModifier, QString(), false);
    QApplication::processEvents();
}

// The direct key of a slot: A to M for Te(1) to Te(13), N for the drawn tile Te(0).
Qt::Key directKey(int slot) {
    return slot == 0 ? Qt::Key_N : Qt::Key(Qt::Key_A + slot - 1);
}

QWidget* focused(const GameFixture& g) {
    return g.window.focusWidget();
}

void focusAgari(GameFixture& g) {
    if (focused(g) != agari(g.window)) {
        type(g, Qt::Key_Tab);
    }
    ASSERT_EQ(focused(g), agari(g.window));
}

// Into the row with Tab, to its left end with Home, then along it with the arrows (the drawn
// tile stands at the right end). A row that takes no input leaves the focus on agari.
bool focusTile(GameFixture& g, int slot) {
    if (focused(g) == agari(g.window)) {
        type(g, Qt::Key_Tab);
        if (focused(g) == agari(g.window)) {
            return false;
        }
    }
    type(g, Qt::Key_Home);
    for (int n = 0; n < (slot == 0 ? 13 : slot - 1); ++n) {
        type(g, Qt::Key_Right);
    }
    return focused(g) == tile(g.window, slot);
}

// A way of pressing agari and the tiles.
struct Way {
    const char* name;
    std::function<void(GameFixture&)> agari;
    std::function<void(GameFixture&, int)> tile;
};

const Way kWays[] = {
    {"mouse", [](GameFixture& g) { g.pressAgari(); },
     [](GameFixture& g, int slot) { g.pressTile(slot); }},
    {"direct keys and Space on agari, which keeps the focus",
     [](GameFixture& g) {
         ASSERT_EQ(focused(g), agari(g.window));
         type(g, Qt::Key_Space);
     },
     [](GameFixture& g, int slot) { type(g, directKey(slot)); }},
    {"focus and Enter",
     [](GameFixture& g) {
         focusAgari(g);
         type(g, Qt::Key_Return);
     },
     [](GameFixture& g, int slot) {
         if (focusTile(g, slot)) {
             type(g, Qt::Key_Return);
         }
     }},
    {"focus and Space, Enter of the keypad on agari",
     [](GameFixture& g) {
         focusAgari(g);
         type(g, Qt::Key_Enter, Qt::KeypadModifier);
     },
     [](GameFixture& g, int slot) {
         if (focusTile(g, slot)) {
             type(g, Qt::Key_Space);
         }
     }},
};

// A state of the board, what is pressed there, and what the mouse makes of it.
struct Scenario {
    const char* name;
    std::function<void(GameFixture&, const Way&)> play;
};

const Scenario kScenarios[] = {
    {"idle: a tile does nothing, agari starts",
     [](GameFixture& g, const Way& way) {
         way.tile(g, 5);
         way.tile(g, 0);
         EXPECT_EQ(g.shownTiles(), backs());
         EXPECT_EQ(g.form->gameState(), game::GameState::Idle);
         EXPECT_EQ(g.window.captionOf(Caption::Nokori), "") << "no discard was made";
         g.dealNext("1223344556789", 6);
         way.agari(g);
         EXPECT_EQ(g.form->gameState(), game::GameState::InPlay);
         EXPECT_EQ(g.window.captionOf(Caption::Agari), "上がり");
         EXPECT_TRUE(timer1(g.window)->isActive());
         EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
         EXPECT_EQ(g.shownTiles(), "p6 p1 p2 p2 p3 p3 p4 p4 p5 p5 p6 p7 p8 p9");
     }},
    {"in play: the drawn tile, then a held one",
     [](GameFixture& g, const Way& way) {
         g.startWith("1223344556789", 6);
         way.tile(g, 0); // the thirteen stay
         EXPECT_EQ(g.heldValues(), (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9}));
         EXPECT_EQ(g.form->hand().hand[0], 1);
         EXPECT_EQ(g.window.captionOf(Caption::Nokori), "2");
         way.tile(g, 13); // the 9 goes; the drawn 1 is sorted in
         EXPECT_EQ(g.shownTiles(), "p1 p1 p1 p2 p2 p3 p3 p4 p4 p5 p5 p6 p7 p8");
         EXPECT_EQ(g.window.captionOf(Caption::Nokori), "3");
         EXPECT_TRUE(g.presenter.shown.empty());
     }},
    {"in play: a wrong declaration",
     [](GameFixture& g, const Way& way) {
         g.startWith("1122334455667", 9);
         way.agari(g);
         ASSERT_EQ(g.presenter.shown.size(), 1u);
         EXPECT_EQ(g.presenter.shown[0].kind, "GameOver");
         EXPECT_EQ(g.presenter.shown[0].message, "上がっていません。\r\n\r\n待ち： 1 4 7");
         EXPECT_EQ(g.form->gameState(), game::GameState::Idle);
         EXPECT_EQ(g.shownTiles(), backs());
     }},
    {"with a complete hand: agari wins it, a tile loses the game",
     [](GameFixture& g, const Way& way) {
         g.startWith("1112345678999", 3);
         way.agari(g);
         EXPECT_EQ(g.window.captionOf(Caption::Agari), "１");
         EXPECT_EQ(g.form->gameState(), game::GameState::InPlay);
         EXPECT_TRUE(g.presenter.shown.empty());
         g.dealNext("1112345678999", 3);
         way.agari(g);
         ASSERT_EQ(g.window.captionOf(Caption::Agari), "２");
         way.tile(g, 5);
         ASSERT_EQ(g.presenter.shown.size(), 1u);
         EXPECT_EQ(g.presenter.shown[0].message, "上がっています。\r\n\r\n11 123 345 678 999");
         EXPECT_EQ(g.form->gameState(), game::GameState::Idle);
     }},
    {"the tenth win clears the game",
     [](GameFixture& g, const Way& way) {
         g.startWith("1112345678999", 1);
         for (int n = 0; n < 10; ++n) {
             g.form->Timer1_Timer();
             way.agari(g);
         }
         ASSERT_EQ(g.presenter.shown.size(), 1u);
         EXPECT_EQ(g.presenter.shown[0].kind, "cle");
         EXPECT_EQ(g.presenter.shown[0].score, 290);
         EXPECT_EQ(g.form->history().history[1], 290);
     }},
    {"time run out: agari and the tiles still act",
     [](GameFixture& g, const Way& way) {
         g.startWith("1112345678999", 2); // 111 22 345 678 999
         for (int n = 0; n < 301; ++n) {
             g.form->Timer1_Timer();
         }
         ASSERT_EQ(g.window.captionOf(Caption::Label1), "0");
         g.dealNext("1123556778999", 4); // the deal after the win, never complete
         way.agari(g);
         EXPECT_EQ(g.window.captionOf(Caption::Agari), "１");
         EXPECT_EQ(g.form->gameState(), game::GameState::InPlay);
         way.tile(g, 0);
         EXPECT_EQ(g.window.captionOf(Caption::Nokori), "2");
         EXPECT_TRUE(g.presenter.shown.empty());
     }},
    {"at the 23rd draw: the wall is used up",
     [](GameFixture& g, const Way& way) {
         g.startWith("1123556778999", 4);
         for (int n = 0; n < 22; ++n) {
             way.tile(g, 0);
         }
         ASSERT_EQ(g.window.captionOf(Caption::Nokori), "23");
         bool hidden = false;
         g.presenter.whileOpen = [&] {
             hidden = !tile(g.window, 7)->isVisible();
             EXPECT_EQ(g.window.captionOf(Caption::Nokori), "");
         };
         way.tile(g, 7);
         EXPECT_TRUE(hidden);
         ASSERT_EQ(g.presenter.shown.size(), 1u);
         EXPECT_EQ(g.presenter.shown[0].message, "\r\nツモがありません。");
         EXPECT_EQ(g.shownTiles(), backs());
         EXPECT_TRUE(tile(g.window, 7)->isVisible());
     }},
    {"at the 23rd draw with a complete hand: agari wins it",
     [](GameFixture& g, const Way& way) {
         g.dealNext("5666777889999"
                    "1111222233334444555788"
                    "6");
         way.agari(g);
         for (int n = 1; n < 23; ++n) {
             way.tile(g, 0);
         }
         ASSERT_EQ(g.window.captionOf(Caption::Nokori), "23");
         way.agari(g);
         EXPECT_TRUE(g.presenter.shown.empty());
         EXPECT_EQ(g.window.captionOf(Caption::Agari), "１");
         EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
     }},
};

TEST(Keyboard, EveryWayOfPressingDoesWhatTheMouseDoesInEachState) {
    for (const Scenario& s : kScenarios) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(s.name) + ", " + way.name);
            GameFixture g;
            s.play(g, way);
        }
    }
}

TEST(Keyboard, AgariHasTheFocusFromTheStart) {
    GameFixture g;
    EXPECT_EQ(focused(g), agari(g.window));
    EXPECT_TRUE(agari(g.window)->hasFocus());
}

// One key press, one action, however long the key is held.
TEST(Keyboard, AutoRepeatNeverPressesASecondTime) {
    GameFixture g;
    g.dealNext("1112345678999", 1);
    hold(g, Qt::Key_Space); // starts, and must not declare the complete deal as well
    EXPECT_EQ(g.window.captionOf(Caption::Agari), "上がり");
    hold(g, Qt::Key_Return); // one win, not ten
    EXPECT_EQ(g.window.captionOf(Caption::Agari), "１");
    g.dealNext("1123556778999", 4);
    hold(g, Qt::Key_Space);
    ASSERT_EQ(g.window.captionOf(Caption::Agari), "２");
    hold(g, Qt::Key_N);
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "2");
    hold(g, Qt::Key_A);
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "3");
    type(g, Qt::Key_Tab);
    hold(g, Qt::Key_Space);
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "4");
    EXPECT_TRUE(g.presenter.shown.empty());
}

// Letters with a modifier are not the tiles' keys: Alt+A stays the menu's version item, Ctrl and
// Shift with a letter press nothing.
TEST(Keyboard, OnlyPlainLettersPressTiles) {
    GameFixture g;
    g.startWith("1123556778999", 4);
    for (const auto mods : {Qt::ControlModifier, Qt::ShiftModifier, Qt::MetaModifier}) {
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_M, Qt::Key_N}) {
            type(g, key, mods);
        }
    }
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
    type(g, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(g.presenter.shown.size(), 1u);
    EXPECT_EQ(g.presenter.shown[0].kind, "rokver");
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
    // O and the letters after N press nothing either.
    type(g, Qt::Key_O);
    type(g, Qt::Key_Z);
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1");
}

TEST(Keyboard, TabArrowsHomeAndEndMoveTheFocus) {
    GameFixture g;
    // Idle, the row takes no input: the focus stays on agari.
    type(g, Qt::Key_Tab);
    EXPECT_EQ(focused(g), agari(g.window));
    type(g, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(g), agari(g.window));

    g.startWith("1123556778999", 4);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int slot; // where the focus is after it; -1 for agari
    };
    const Step steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, 1},     {Qt::Key_Left, Qt::NoModifier, 1},
        {Qt::Key_Right, Qt::NoModifier, 2},   {Qt::Key_Down, Qt::NoModifier, 3},
        {Qt::Key_Up, Qt::NoModifier, 2},      {Qt::Key_End, Qt::NoModifier, 0},
        {Qt::Key_Right, Qt::NoModifier, 0},   {Qt::Key_Left, Qt::NoModifier, 13},
        {Qt::Key_Tab, Qt::ShiftModifier, -1}, {Qt::Key_Right, Qt::NoModifier, -1},
        {Qt::Key_Tab, Qt::ShiftModifier, 13}, {Qt::Key_Home, Qt::NoModifier, 1},
        {Qt::Key_Tab, Qt::NoModifier, -1},    {Qt::Key_Backtab, Qt::ShiftModifier, 1},
    };
    int n = 0;
    for (const Step& s : steps) {
        type(g, s.key, s.mods);
        QWidget* want =
            s.slot < 0 ? static_cast<QWidget*>(agari(g.window)) : tile(g.window, s.slot);
        EXPECT_EQ(focused(g), want) << "step " << n << ": " << s.slot;
        ++n;
    }
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "1") << "moving the focus presses nothing";
}

// The end of a game takes the input from the row; the focus goes back to agari, ready for the
// next game.
TEST(Keyboard, TheFocusReturnsToAgariWhenTheGameEnds) {
    GameFixture g;
    g.startWith("1122334455667", 9);
    ASSERT_TRUE(focusTile(g, 4));
    type(g, Qt::Key_Tab);
    type(g, Qt::Key_Space); // a wrong declaration
    ASSERT_EQ(g.presenter.shown.size(), 1u);
    EXPECT_EQ(focused(g), agari(g.window));

    g.startWith("1112345678999", 3);
    ASSERT_TRUE(focusTile(g, 6));
    type(g, Qt::Key_Return); // a discard from a complete hand
    ASSERT_EQ(g.presenter.shown.size(), 2u);
    EXPECT_EQ(focused(g), agari(g.window));
    type(g, Qt::Key_Space);
    EXPECT_EQ(g.form->gameState(), game::GameState::InPlay) << "Space starts the next game";
}

} // namespace
