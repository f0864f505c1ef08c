// Keys and the screen reader's presses while a real modal dialog is open: they reach the dialog
// alone. The game-over and clear messages close with Enter or Space on their OK button; the
// score table and the version dialog with their close button only.
#include "game/game_fixture.h"
#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;
using ui::Caption;
using window_controls::agari;
using window_controls::menuItem;
using window_controls::tile;

struct RealGame {
    GameFixture g{{.realDialogs = true}};
};

// What the window shows and the game holds, to see that nothing changed.
std::string snapshot(const GameFixture& g) {
    return g.shownTiles() + " | " + g.window.captionOf(Caption::Agari).toStdString() + " | " +
           g.window.captionOf(Caption::Nokori).toStdString() + " | state " +
           testing::PrintToString(g.form->gameState()) + " | " +
           (g.window.focusWidget() ? g.window.focusWidget()->objectName().toStdString() : "");
}

// Runs `whileOpen` once the modal dialog is open, looking for it every few milliseconds (a
// shortcut's dialog opens a little after its key); closes it after a few seconds should the test
// fail to, so that a broken dialog fails the test instead of hanging the suite.
void whenModalOpens(std::function<void(QDialog&)> whileOpen, int triesLeft = 500) {
    QTimer::singleShot(10, [whileOpen, triesLeft] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (triesLeft > 0) {
                whenModalOpens(whileOpen, triesLeft - 1);
            } else {
                ADD_FAILURE() << "no modal dialog open";
            }
            return;
        }
        QTimer::singleShot(8000, dialog, [dialog] {
            ADD_FAILURE() << "dialog still open; closing it";
            dialog->close();
        });
        whileOpen(*dialog);
    });
}

// Every key of the game, and the screen reader's presses, aimed at the main window under the
// dialog: none may reach it.
void tryTheMainWindow(GameFixture& g) {
    const std::string before = snapshot(g);
    QWindow* main = g.window.windowHandle();
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_M, Qt::Key_N, Qt::Key_Space, Qt::Key_Return,
                              Qt::Key_Tab, Qt::Key_Right, Qt::Key_F5}) {
        QTest::keyClick(main, key);
    }
    QTest::keyClick(main, Qt::Key_Tab, Qt::ShiftModifier);
    for (QWidget* control :
         {static_cast<QWidget*>(agari(g.window)), static_cast<QWidget*>(tile(g.window, 3))}) {
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    }
    QApplication::processEvents();
    EXPECT_EQ(snapshot(g), before);
}

// The dialog as a screen reader reads it: its caption, then "role: name" of each thing in it.
std::vector<std::string> readDialog(QDialog& d) {
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&d);
    std::vector<std::string> out = {dialog->text(QAccessible::Name).toStdString()};
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        const char* role = child->role() == QAccessible::Button       ? "button"
                           : child->role() == QAccessible::StaticText ? "text"
                           : child->role() == QAccessible::Graphic    ? "picture"
                                                                      : "other";
        out.push_back(std::string(role) + ": " + child->text(QAccessible::Name).toStdString());
    }
    return out;
}

// Whether one of the things read begins with `start`.
bool reads(const std::vector<std::string>& read, const std::string& start) {
    return std::any_of(read.begin(), read.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// The keys of the game typed into the dialog itself do nothing there either, but the letters
// and Tab do not close it.
void typeIntoTheDialog(QDialog& d) {
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_N, Qt::Key_Tab, Qt::Key_F5, Qt::Key_Escape}) {
        QTest::keyClick(d.windowHandle(), key);
    }
    EXPECT_TRUE(d.isVisible());
}

TEST(KeysUnderDialogs, TheEndingsCloseWithEnterOrSpaceAndNothingReachesTheGame) {
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> playToTheEnding; // leaves the fatal key to be typed
        Qt::Key fatalKey;
        Qt::Key closeKey;
        std::string title;   // how the dialog's caption begins
        std::string sign;    // the name of its picture
        std::string message; // how it begins, its lines broken as the label breaks them
    };
    const Case cases[] = {
        {"wrong declaration", [](GameFixture& g) { g.startWith("1122334455667", 9); },
         Qt::Key_Space, Qt::Key_Return, "\u3000ゲームオーバー(0点)", "警告",
         "上がっていません。\n\n待ち： 1 4 7"},
        {"discard from a complete hand", [](GameFixture& g) { g.startWith("1112345678999", 3); },
         Qt::Key_E, Qt::Key_Space, "\u3000ゲームオーバー(0点)", "警告",
         "上がっています。\n\n11 123 345 678 999"},
        {"the tenth win",
         [](GameFixture& g) {
             g.startWith("1112345678999", 1);
             for (int n = 0; n < 9; ++n) {
                 QTest::keyClick(g.window.windowHandle(), Qt::Key_Return);
             }
             ASSERT_EQ(g.window.captionOf(Caption::Agari), "９");
         },
         Qt::Key_Return, Qt::Key_Return, "クリアー(", "情報", "あなたは"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RealGame r;
        c.playToTheEnding(r.g);
        std::string title;
        std::vector<std::string> read;
        bool stayedOpen = false;
        whenModalOpens([&](QDialog& d) {
            title = d.windowTitle().toStdString();
            read = readDialog(d);
            tryTheMainWindow(r.g);
            typeIntoTheDialog(d);
            stayedOpen = d.isVisible();
            // OK has the dialog's focus: Enter or Space presses it.
            QTest::keyClick(d.windowHandle(), c.closeKey);
        });
        QTest::keyClick(r.g.window.windowHandle(), c.fatalKey);
        EXPECT_EQ(title.substr(0, c.title.size()), c.title);
        // Read out: the caption, the sign, the message and OK.
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(read[0], title);
        EXPECT_TRUE(reads(read, "picture: " + c.sign)) << testing::PrintToString(read);
        EXPECT_TRUE(reads(read, "text: " + c.message)) << testing::PrintToString(read);
        EXPECT_TRUE(reads(read, "button: OK")) << testing::PrintToString(read);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed by its key";
        EXPECT_EQ(r.g.form->gameState(), game::GameState::Idle);
        EXPECT_EQ(r.g.shownTiles(), "b b b b b b b b b b b b b b");
        EXPECT_EQ(r.g.window.focusWidget(), agari(r.g.window));
    }
}

TEST(KeysUnderDialogs, TheScoreTableAndTheVersionDialogKeepTheKeysFromAGameInPlay) {
    struct Opener {
        const char* name;
        std::function<void(GameFixture&)> open;
        std::vector<std::string> read; // what a screen reader reads in it, beside its caption
    };
    const Opener openers[] = {
        {"F6",
         [](GameFixture& g) { QTest::keyClick(g.window.windowHandle(), Qt::Key_F6); },
         {"text: 最近の成績", "text:    1:\n    2:"}},
        {"Alt+A",
         [](GameFixture& g) {
             QTest::keyClick(g.window.windowHandle(), Qt::Key_A, Qt::AltModifier);
         },
         {"picture: Quorvane", "text: Quorvane  Version 4.5"}},
    };
    for (const auto& [name, open, wanted] : openers) {
        SCOPED_TRACE(name);
        RealGame r;
        r.g.startWith("1123556778999", 4);
        bool opened = false;
        std::vector<std::string> read;
        whenModalOpens([&](QDialog& d) {
            opened = true;
            read = readDialog(d);
            tryTheMainWindow(r.g);
            // Neither Enter nor Space closes a dialog without a button.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                QTest::keyClick(d.windowHandle(), key);
            }
            typeIntoTheDialog(d);
            d.close();
        });
        open(r.g);
        EXPECT_TRUE(opened);
        for (const std::string& line : wanted) {
            EXPECT_TRUE(reads(read, line)) << line << " in " << testing::PrintToString(read);
        }
        EXPECT_EQ(r.g.form->gameState(), game::GameState::InPlay);
        EXPECT_EQ(r.g.window.captionOf(Caption::Nokori), "1") << "no key reached the tiles";
        // The game takes the keys again once the dialog is gone.
        QTest::keyClick(r.g.window.windowHandle(), Qt::Key_N);
        EXPECT_EQ(r.g.window.captionOf(Caption::Nokori), "2");
    }
}

} // namespace
