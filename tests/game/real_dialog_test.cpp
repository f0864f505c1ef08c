// The game's dialogs as a player meets them: real modal dialogs, closed by OK, Enter, Space
// or the close button, while the rest of the game goes on or waits as it should.
#include "game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;
using ui::Caption;
using window_controls::menuItem;
using window_controls::timer1;

// Runs `act` on the modal dialog once it is open; closes it after a few seconds should
// `act` fail to, so that a broken dialog fails the test instead of hanging the suite.
void whenModalOpens(std::function<void(QDialog&)> act) {
    // A zero timer fires on the first pass of an event loop. The modal dialog opened by the game
    // call runs its own loop, so act finds the dialog already open.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog open";
            return;
        }
        act(*dialog);
    });
    // A watchdog: if a modal is still up after eight seconds, it reports which widget held the
    // focus, the likeliest reason a key did not close it, then closes it so the suite goes on.
    QTimer::singleShot(8000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "dialog still open; closing it; focus on "
                          << (QApplication::focusWidget()
                                  ? QApplication::focusWidget()->metaObject()->className()
                                  : "none");
            modal->close();
        }
    });
}

struct RealGame {
    // Real modal dialogs, so the presenter records nothing and each test reads the dialog itself.
    GameFixture g{{.realDialogs = true}};
};

QPushButton* okOf(QDialog& dialog) {
    // The OK button is found by its object name; this gives nullptr if no such button exists.
    return dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
}

// What a label of the dialog shows, its line breaks as the game writes them.
QString shownText(QDialog& dialog, const char* label) {
    const auto* shown = dialog.findChild<QLabel*>(QString::fromLatin1(label));
    // The label's newlines become CR LF, so the expectation can be written as the game's message
    // text.
    return shown == nullptr ? QStringLiteral("<none>")
                            : shown->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

TEST(RealDialogs, GameOverClosesByOkEnterSpaceAndTheCloseButton) {
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> ways = {
        {"click on OK",
         [](QDialog& d) {
             ASSERT_NE(okOf(d), nullptr);
             QTest::mouseClick(okOf(d), Qt::LeftButton);
         }},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Space",
         [](QDialog& d) {
             // OK holds the dialog's focus, so Space goes to it.
             EXPECT_EQ(d.focusWidget(), okOf(d));
             QTest::keyClick(d.focusWidget(), Qt::Key_Space);
         }},
        {"close button", [](QDialog& d) { d.close(); }},
    };
    // A fresh game for each way of closing, so one way's leftover state cannot hide another's
    // failure.
    for (const auto& [name, close] : ways) {
        RealGame r;
        r.g.window.move(40, 30);
        r.g.startWith("1122334455667", 9);
        QString caption;
        QString message;
        QPoint offset;
        bool escapeKeptItOpen = false;
        whenModalOpens([&, close = close](QDialog& d) {
            caption = d.windowTitle();
            message = shownText(d, "Label1");
            offset = d.pos() - r.g.window.pos();
            // Escape is pressed first in every way and must leave the dialog open; only then does
            // the way under test close it.
            QTest::keyClick(&d, Qt::Key_Escape);
            escapeKeptItOpen = d.isVisible();
            close(d);
        });
        // This returns only after the modal dialog has closed, so what the lambda captured is set
        // by the checks below.
        r.g.pressAgari();
        EXPECT_EQ(caption, "\u3000ゲームオーバー(0点)") << name;
        EXPECT_EQ(message, "上がっていません。\r\n\r\n待ち： 1 4 7") << name;
        // Measured from the window, moved to (40, 30) above, so the dialog's placement is fixed
        // relative to the game window.
        EXPECT_EQ(offset, QPoint(157, 117)) << name;
        EXPECT_TRUE(escapeKeptItOpen) << name;
        EXPECT_EQ(r.g.form->gameState(), game::GameState::Idle) << name;
        EXPECT_EQ(r.g.shownTiles(), "b b b b b b b b b b b b b b") << name;
        EXPECT_EQ(r.g.window.captionOf(Caption::Agari), "スタート") << name;
    }
}

TEST(RealDialogs, ClearShowsScoreAndRankAndClosesByOk) {
    RealGame r;
    r.g.window.move(40, 30);
    // A complete hand dealt with a 1 drawn: nine declarations are won, and the tenth, made with no
    // ticks, opens the clear at 300 points.
    r.g.startWith("1112345678999", 1);
    for (int n = 0; n < 9; ++n) {
        r.g.pressAgari();
    }
    QString caption;
    QString message;
    QPoint offset;
    whenModalOpens([&](QDialog& d) {
        caption = d.windowTitle();
        message = shownText(d, "Label1");
        offset = d.pos() - r.g.window.pos();
        ASSERT_NE(okOf(d), nullptr);
        QTest::mouseClick(okOf(d), Qt::LeftButton);
    });
    r.g.pressAgari();
    EXPECT_EQ(caption, "クリアー(300点)");
    EXPECT_EQ(offset, QPoint(157, 117));
    EXPECT_EQ(message, "あなたは八級です。\r\n次回100点でランクが\r\n上がります。");
    EXPECT_EQ(r.g.form->gameState(), game::GameState::Idle);
}

TEST(RealDialogs, TheClockTicksUnderTheScoreTable) {
    RealGame r;
    r.g.pressAgari();
    QString values;
    bool ticked = false;
    whenModalOpens([&](QDialog& d) {
        values = shownText(d, "Label2");
        // Real ticks of the real timer, handled while the table is open.
        ticked = QTest::qWaitFor(
            [&] { return r.g.window.captionOf(Caption::Label1) != QStringLiteral("300"); }, 3000);
        d.close();
    });
    r.g.key(Qt::Key_F6);
    EXPECT_TRUE(ticked);
    EXPECT_LT(r.g.form->timeLeft(), 300);
    EXPECT_EQ(values, "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0");
    EXPECT_EQ(r.g.form->gameState(), game::GameState::InPlay)
        << "the table changes nothing in the game";
    EXPECT_TRUE(timer1(r.g.window)->isActive());
}

TEST(RealDialogs, VersionDialogOpensFromTheMenuInBothStates) {
    // Once on the idle board and once in play, since the item must open the dialog in both.
    for (const bool inPlay : {false, true}) {
        RealGame r;
        if (inPlay) {
            r.g.pressAgari();
        }
        QString caption;
        bool enterKeptItOpen = false;
        whenModalOpens([&](QDialog& d) {
            caption = d.windowTitle();
            // Return and Escape must both leave the version dialog open; only close() ends it.
            QTest::keyClick(&d, Qt::Key_Return);
            QTest::keyClick(&d, Qt::Key_Escape);
            enterKeptItOpen = d.isVisible();
            d.close();
        });
        menuItem(r.g.window, "mnuVer")->trigger();
        EXPECT_EQ(caption, "Quorvaneのバージョン情報");
        EXPECT_TRUE(enterKeptItOpen);
        EXPECT_EQ(r.g.form->gameState(), inPlay ? game::GameState::InPlay : game::GameState::Idle);
    }
}

TEST(ScoreTable, ShowsTheRingNewestFirstWithItsTotal) {
    // historyPos 4: rows are slots 3, 2, 1, 10, 9, 8, 7, 6, 5, 4.
    const std::string record = "4\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\r\n";
    // F6 opens the table through the recorder, which records it and closes it at once; the total
    // is 1 + 2 + … + 10 = 55.
    GameFixture g({.record = record});
    g.key(Qt::Key_F6);
    ASSERT_EQ(g.presenter.shown.size(), 1u);
    EXPECT_EQ(g.presenter.shown[0].kind, "score");
    EXPECT_EQ(g.presenter.shown[0].scoreRows,
              (std::array<int, logic::kHistorySize>{3, 2, 1, 10, 9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(g.presenter.shown[0].historyTotal, 55);
}

TEST(ScoreTable, AfterAClearTheNewestRowIsThatScore) {
    GameFixture g;
    g.startWith("1112345678999", 1);
    // The timer is driven by direct calls, not real ticks: 177 ticks leave 300 − 177 = 123 on the
    // clock.
    for (int n = 0; n < 177; ++n) {
        g.form->Timer1_Timer();
    }
    for (int n = 0; n < 10; ++n) {
        g.pressAgari();
    }
    g.key(Qt::Key_F6);
    // Entry 0 is the clear after the tenth declaration; the table is entry 1, with the cleared
    // score 123 as its newest row and also its total.
    ASSERT_EQ(g.presenter.shown.size(), 2u);
    EXPECT_EQ(g.presenter.shown[1].kind, "score");
    EXPECT_EQ(g.presenter.shown[1].scoreRows,
              (std::array<int, logic::kHistorySize>{123, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g.presenter.shown[1].historyTotal, 123);
}

} // namespace
