// Keys held down in the game and repeated as X11 repeats them when Qt does not see the repeats
// for what they are: one action for the one press, on the idle board, in play, on the
// game-over and clear messages, and for the menu's shortcuts.
#include "game/game_fixture.h"
#include "support/keyboard_strokes.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

using keyboard_strokes::Stroke;
using keyboard_strokes::x11Hold;
using testing_support::GameFixture;
using ui::Caption;

// A time of the keyboard after every earlier hold's.
quint64 nextTime() {
    static quint64 time = 1000;
    return time += 10000;
}

// Holds `key` down for twenty repeats. Each stroke goes to the window that has the keyboard at
// that moment, as the window system sends it, or else to the main window, which takes it back
// when a dialog closes: a press that closes a dialog leaves the repeats to the main window.
void hold(GameFixture& g, Qt::Key key) {
    for (const Stroke& s : x11Hold(key, nextTime(), 20, false)) {
        QWindow* focus = QGuiApplication::focusWindow();
        keyboard_strokes::send(focus != nullptr ? focus : g.window.windowHandle(), s);
        QApplication::processEvents();
    }
}

// What the window shows and the game holds after the hold.
std::string outcome(const GameFixture& g) {
    std::string dialogs;
    for (const auto& shown : g.presenter.shown) {
        dialogs += " " + shown.kind;
    }
    return g.window.captionOf(Caption::Agari).toStdString() + " | draw " +
           g.window.captionOf(Caption::Nokori).toStdString() + " | state " +
           testing::PrintToString(g.form->gameState()) + " | dialogs" + dialogs;
}

TEST(HeldKey, OneActionOnTheBoard) {
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> before;
        Qt::Key key;
        std::string after;
    };
    // The deals are complete: a second Enter or Space would declare them.
    const Case cases[] = {
        {"Enter on the idle board starts one game",
         [](GameFixture& g) { g.dealNext("1112345678999", 1); }, Qt::Key_Return,
         "上がり | draw 1 | state InPlay | dialogs"},
        {"Space on the idle board starts one game",
         [](GameFixture& g) { g.dealNext("1112345678999", 1); }, Qt::Key_Space,
         "上がり | draw 1 | state InPlay | dialogs"},
        {"Enter on a complete hand declares one win",
         [](GameFixture& g) {
             g.startWith("1112345678999", 1);
             g.dealNext("1112345678999", 9);
         },
         Qt::Key_Return, "１ | draw 1 | state InPlay | dialogs"},
        {"N discards the drawn tile once", [](GameFixture& g) { g.startWith("1123556778999", 4); },
         Qt::Key_N, "上がり | draw 2 | state InPlay | dialogs"},
        {"A discards the first held tile once",
         [](GameFixture& g) { g.startWith("1123556778999", 4); }, Qt::Key_A,
         "上がり | draw 2 | state InPlay | dialogs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g;
        c.before(g);
        hold(g, c.key);
        EXPECT_EQ(outcome(g), c.after);
    }
}

// Qt marks these repeats, but a shortcut takes a marked repeat all the same.
TEST(HeldKey, AMenuShortcutActsOnce) {
    GameFixture g;
    g.startWith("1123556778999", 4);
    QWindow* w = g.window.windowHandle();
    qt_handleKeyEvent(w, QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier, QString(), false);
    for (int n = 0; n < 3; ++n) {
        qt_handleKeyEvent(w, QEvent::KeyRelease, Qt::Key_F6, Qt::NoModifier, QString(), true);
        qt_handleKeyEvent(w, QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier, QString(), true);
    }
    qt_handleKeyEvent(w, QEvent::KeyRelease, Qt::Key_F6, Qt::NoModifier, QString(), false);
    QApplication::processEvents();
    EXPECT_EQ(outcome(g), "上がり | draw 1 | state InPlay | dialogs score");
}

// The key that closes a message goes on repeating into the main window under it.
TEST(HeldKey, OneActionOnTheMessages) {
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> playToTheEnding; // leaves the fatal key to be typed
        Qt::Key fatalKey;
        Qt::Key closeKey;
    };
    const auto wrongDeclaration = [](GameFixture& g) {
        g.startWith("1122334455667", 9);
        g.dealNext("1112345678999", 1); // the next game's deal is complete
    };
    const Case cases[] = {
        {"Enter on the game-over message", wrongDeclaration, Qt::Key_Space, Qt::Key_Return},
        {"Space on the game-over message", wrongDeclaration, Qt::Key_Space, Qt::Key_Space},
        {"Enter on the clear message",
         [](GameFixture& g) {
             g.startWith("1112345678999", 1);
             for (int n = 0; n < 9; ++n) {
                 QTest::keyClick(g.window.windowHandle(), Qt::Key_Return);
             }
             ASSERT_EQ(g.window.captionOf(Caption::Agari), "９");
             g.dealNext("1112345678999", 1);
         },
         Qt::Key_Return, Qt::Key_Return},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g({.realDialogs = true});
        c.playToTheEnding(g);
        // A message that a repeat opens again is closed after a while, so that the test fails
        // rather than waits for it.
        int messagesClosedByTheTest = 0;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&messagesClosedByTheTest] {
            if (QWidget* stray = QApplication::activeModalWidget()) {
                ++messagesClosedByTheTest;
                stray->close();
            }
        });
        guard.start(1000);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (opened) {
                dialog->activateWindow();
                QApplication::processEvents();
                hold(g, c.closeKey);
            }
        });
        QTest::keyClick(g.window.windowHandle(), c.fatalKey);
        EXPECT_TRUE(opened);
        EXPECT_EQ(messagesClosedByTheTest, 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the message closed";
        EXPECT_EQ(g.form->gameState(), game::GameState::Idle) << "and nothing more";
        EXPECT_EQ(g.shownTiles(), "b b b b b b b b b b b b b b");
    }
}

} // namespace
