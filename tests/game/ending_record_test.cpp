// The record is on disk as soon as a game has ended, before its dialog is closed: a run
// that dies under the dialog, or later without closing its window, keeps the game.
#include "game_fixture.h"
#include "support/capture_stderr.h"
#include "support/scratch_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testing_support::GameFixture;

std::string lines(std::initializer_list<const char*> values) {
    std::string s;
    for (const char* v : values) {
        s += std::string(v) + "\r\n";
    }
    return s;
}

// Slot 3 holds 200 and is the next to be replaced; the last deal was in bamboo, so the
// next deals characters.
const std::string kBefore =
    lines({"3", "120", "45", "200", "0", "0", "0", "0", "0", "0", "0", "2"});

// What a game over leaves: a 0 in slot 3, the ring moved on, the characters of its deal.
const std::string kAfterGameOver =
    lines({"4", "120", "45", "0", "0", "0", "0", "0", "0", "0", "0", "0"});

TEST(EndingRecord, EachEndingIsOnDiskBeforeItsDialogCloses) {
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> play; // from the idle board to the ending
        std::string after;                      // the record while the dialog is open
    };
    const Case cases[] = {
        {"wrong declaration",
         [](GameFixture& g) {
             g.startWith("1122334455667", 9);
             g.pressAgari();
         },
         kAfterGameOver},
        {"discard from a complete hand",
         [](GameFixture& g) {
             g.startWith("1112345678999", 3);
             g.pressTile(5);
         },
         kAfterGameOver},
        {"discard with the wall used up",
         [](GameFixture& g) {
             g.startWith("1123556778999", 4);
             for (int n = 0; n < 22; ++n) {
                 g.pressTile(0);
             }
             // Discards write nothing: only the endings and the close do.
             ASSERT_EQ(g.recordBytes(), kBefore);
             g.pressTile(7);
         },
         kAfterGameOver},
        {"clear at 297 seconds, after ten deals (the last in characters)",
         [](GameFixture& g) {
             g.startWith("1112345678999", 1);
             for (int n = 0; n < 3; ++n) {
                 g.form->Timer1_Timer();
             }
             for (int n = 0; n < 9; ++n) {
                 g.pressAgari();
             }
             // Nor do won hands and ticks.
             ASSERT_EQ(g.recordBytes(), kBefore);
             g.pressAgari();
         },
         lines({"4", "120", "45", "297", "0", "0", "0", "0", "0", "0", "0", "0"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture g({.record = kBefore});
        std::string whileOpen = "<no dialog>";
        g.presenter.whileOpen = [&] { whileOpen = g.recordBytes(); };
        c.play(g);
        ASSERT_EQ(g.presenter.shown.size(), 1u);
        EXPECT_EQ(whileOpen, c.after);
        // The very bytes that closing the window writes, the game counted once.
        g.window.close();
        EXPECT_EQ(g.recordBytes(), c.after);
    }
}

// A save at an ending that fails is told, the game goes on, and the close tries again. The
// same failure again is not told again; once a save has gone through, it is.
TEST(EndingRecord, ASaveThatFailsAtAnEndingIsToldAndTheCloseTriesAgain) {
    testing_support::CaptureStderr err;
    GameFixture g({.record = kBefore});
    const QByteArray path = g.recordPath().toLocal8Bit();
    const auto gameOver = [&g] {
        g.startWith("1122334455667", 9);
        g.pressAgari();
    };
    const std::string line = "quorvane: record file \"" + path.toStdString() +
                             "\": is read-only and was left unchanged\n";
    // The owner's write bit off: the record is kept as the player made it.
    ASSERT_EQ(chmod(path.constData(), 0444), 0);
    gameOver();
    EXPECT_EQ(err.text(), line);
    EXPECT_EQ(g.recordBytes(), kBefore);
    gameOver();
    EXPECT_EQ(err.text(), line);
    ASSERT_EQ(chmod(path.constData(), 0644), 0);
    gameOver();
    EXPECT_EQ(g.recordBytes(),
              lines({"6", "120", "45", "0", "0", "0", "0", "0", "0", "0", "0", "2"}));
    ASSERT_EQ(chmod(path.constData(), 0444), 0);
    g.window.close();
    EXPECT_EQ(err.text(), line + line);
    ASSERT_EQ(g.presenter.shown.size(), 3u);
    EXPECT_EQ(g.form->gameState(), game::GameState::Idle) << "the game went on after each failure";
}

} // namespace
