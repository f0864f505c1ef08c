// Close requests from the session (SIGTERM, SIGINT, SIGHUP) close the game in an orderly way.
#include "game_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;

TEST(CloseRequest, SignalDuringAGameRecordsTheZero) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        GameFixture g;
        g.pressAgari();
        ASSERT_EQ(::raise(signal), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !g.window.isVisible(); }, 5000)) << signal;
        EXPECT_EQ(g.recordBytes(), "2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n")
            << signal;
    }
}

TEST(CloseRequest, SignalUnderTheGameOverDialogRecordsTheGameOnce) {
    GameFixture g({.realDialogs = true});
    g.startWith("1122334455667", 9);
    bool dialogWasOpen = false;
    QTimer::singleShot(50, [&] {
        dialogWasOpen = QApplication::activeModalWidget() != nullptr;
        ::raise(SIGTERM);
    });
    // A guard in case the signal did not close the dialog: never hang the suite.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    g.pressAgari(); // wrong declaration: the game-over dialog opens and waits
    EXPECT_TRUE(dialogWasOpen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.window.isVisible(); }, 5000));
    EXPECT_EQ(g.form->history().historyPos, 2);
    EXPECT_EQ(g.recordBytes(), "2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
}

} // namespace
