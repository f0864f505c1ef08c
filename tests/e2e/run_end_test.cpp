// Runs of the built game that end without its window closing: the X server dies, or the
// game is killed. What the record file holds afterwards.
#include "game_session.h"
#include "xvfb_server.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace e2e {
namespace {

// A first run's record after one game that scored 0: slot 1 taken, the ring at slot 2, and
// the tile set of the last deal.
std::string oneGameScoredZero(int tileSet) {
    std::string text = "2\r\n";
    for (int slot = 1; slot <= 10; ++slot) {
        text += "0\r\n";
    }
    return text + std::to_string(tileSet) + "\r\n";
}

// Each test on an X server of its own, which it may kill.
class RunEnd : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(atlas().complete()) << "tile bitmaps missing in " << QUORVANE_ASSETS_DIR;
        server = std::make_unique<xsession::XvfbServer>(1280, 1024);
        game = std::make_unique<GameSession>(server->display(), atlas());
        ASSERT_TRUE(game->waitForWindow()) << "no window titled Quorvane mapped\n"
                                           << game->report();
        ASSERT_EQ(game->record(), "") << "a first run: the record is created empty";
    }

    // Starts a game; gives the tile set of its deal (a first run starts with circles).
    int startGame() {
        EXPECT_TRUE(game->clickAgari());
        board = game->waitForBoard([](const Board& b) { return allFacesOf(b, 1); });
        EXPECT_TRUE(allFacesOf(board, 1)) << describe(board);
        return 1;
    }

    // Starts a game and loses it with a wrong declaration; its dialog is left open. Gives the
    // tile set of the last deal. A deal that happens to be complete is declared and won.
    int loseAGame() {
        int set = startGame();
        for (int won = 0; complete(board) && won < 8; ++won) {
            EXPECT_TRUE(game->clickAgari());
            set = (set + 1) % 3;
            const int next = set;
            board = game->waitForBoard([next](const Board& b) { return allFacesOf(b, next); });
        }
        EXPECT_FALSE(complete(board)) << describe(board);
        EXPECT_TRUE(game->clickAgari());
        dialog = game->waitForDialog(kGameOverTitle);
        EXPECT_TRUE(dialog) << "no game over dialog\n" << game->log();
        return set;
    }

    // Waits for the game to end; its exit code.
    int exitCode() {
        EXPECT_TRUE(game->waitForExit(10s)) << "still running\n" << game->log();
        return game->exitCode();
    }

    std::unique_ptr<xsession::XvfbServer> server;
    std::unique_ptr<GameSession> game;
    Board board{};
    std::optional<xsession::TopLevel> dialog;
};

TEST_F(RunEnd, TheDisplayDiesAfterAGameHasEnded) {
    const int set = loseAGame();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(game->keyTo(dialog->id, "Return"));
    EXPECT_TRUE(game->x().waitUntilGone(dialog->id, 5s));
    board = game->waitForBoard(allBacks);
    ASSERT_TRUE(allBacks(board)) << describe(board);
    server->kill();
    EXPECT_EQ(exitCode(), 1) << "Qt's X11 backend ends the program with exit(1)\n" << game->log();
    EXPECT_EQ(game->record(), oneGameScoredZero(set)) << game->log();
}

TEST_F(RunEnd, TheGameIsKilledUnderTheDialogOfAnEnding) {
    const int set = loseAGame();
    ASSERT_TRUE(dialog);
    game->signal(SIGKILL);
    EXPECT_EQ(exitCode(), 128 + SIGKILL) << game->log();
    EXPECT_EQ(game->record(), oneGameScoredZero(set)) << game->log();
}

TEST_F(RunEnd, TheDisplayDiesDuringPlay) {
    const int set = startGame();
    server->kill();
    EXPECT_EQ(exitCode(), 1) << game->log();
    EXPECT_EQ(game->record(), oneGameScoredZero(set)) << "the game in play counts 0\n"
                                                      << game->log();
}

} // namespace
} // namespace e2e
