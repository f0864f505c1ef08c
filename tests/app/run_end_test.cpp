// The end of a run: close requests from the session (SIGTERM, SIGINT, SIGHUP) close the game in
// an orderly way, exit() from inside the event loop unloads it as a close would, and the room
// that watches for both leaves nothing open behind it.
#include "app/run_end.h"
#include "game/game_fixture.h"
#include "support/scratch_dir.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::GameFixture;

constexpr const char* kAfterFirstGameOver =
    "2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";
// Slot 3 holds 200 and is the next to be replaced; the last deal was in bamboo.
constexpr const char* kBefore = "3\r\n120\r\n45\r\n200\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n";
// What a game over leaves: a 0 in slot 3, the ring moved on, the characters of its deal.
constexpr const char* kAfterGameOver =
    "4\r\n120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

TEST(CloseRequest, SignalDuringAGameRecordsTheZero) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        GameFixture g;
        g.pressAgari();
        ASSERT_EQ(::raise(signal), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !g.window.isVisible(); }, 5000)) << signal;
        EXPECT_EQ(g.recordBytes(), kAfterFirstGameOver) << signal;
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
    EXPECT_EQ(g.recordBytes(), kAfterFirstGameOver);
}

// Runs `step` in a forked child, which is to end with exit() as Qt's X11 backend does when
// the display goes away; gives its exit status.
int statusOfChild(const std::function<void()>& step) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        step();
        _exit(99); // the step did not end the process
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A game in play when the display goes away counts 0 and is saved, as a close would save
// it; a window that has already unloaded is not saved a second time.
TEST(EndingRecord, ARunEndedByExitSavesAsACloseWould) {
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> play; // ends with the exit
        std::string after;
    };
    const auto overwrite = [](GameFixture& g, const char* bytes) {
        scratch::writeBytes(g.recordPath().toStdString(), bytes);
    };
    const Case cases[] = {
        {"during play: the game counts 0",
         [](GameFixture& g) {
             g.startWith("1122334455667", 9);
             g.pressTile(0);
             std::exit(1);
         },
         kAfterGameOver},
        {"under the ending's dialog: the game is recorded once",
         [](GameFixture& g) {
             g.presenter.whileOpen = [] { std::exit(1); };
             g.startWith("1122334455667", 9);
             g.pressAgari();
         },
         kAfterGameOver},
        {"from the idle board after a game over: the ring as it stands",
         [](GameFixture& g) {
             g.startWith("1122334455667", 9);
             g.pressAgari();
             std::exit(1);
         },
         kAfterGameOver},
        {"after the window has unloaded: nothing more is written",
         [&](GameFixture& g) {
             g.startWith("1122334455667", 9);
             g.window.close();
             overwrite(g, "changed after the close");
             std::exit(1);
         },
         "changed after the close"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g({.record = kBefore});
        const int status = statusOfChild([&] { c.play(g); });
        EXPECT_EQ(status, 1);
        EXPECT_EQ(g.recordBytes(), c.after);
        // This process's own window closes without saving.
        g.runEnd.reset();
        g.form.reset();
    }
}

// The open descriptors of this process.
int openDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++n;
    }
    return n;
}

// Each run end made and gone leaves no descriptor open, and signals back at their defaults.
TEST(RunEnd, LeavesNothingOpenBehind) {
    GameFixture g;
    g.runEnd.reset();
    const int before = openDescriptors();
    for (int n = 0; n < 3; ++n) {
        app::RunEnd runEnd(g.window, *g.form);
        EXPECT_EQ(openDescriptors(), before + 2) << "the socket pair";
    }
    EXPECT_EQ(openDescriptors(), before);
    struct sigaction now {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

} // namespace
