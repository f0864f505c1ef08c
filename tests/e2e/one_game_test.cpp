// The built game started again while it runs: a second start in the same folder ends at once and
// leaves the running game, and its record, to the player; games of other folders run side by
// side, and a killed game does not keep the next one out.
#include "game_session.h"
#include "x_server_environment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace e2e {
namespace {

// The twelve lines of the record: the ring position, ten scores, the tile set.
std::string recordLines(int historyPos, const std::string& tileSet) {
    std::string text = std::to_string(historyPos) + "\r\n";
    for (int slot = 1; slot <= 10; ++slot) {
        text += "0\r\n";
    }
    return text + tileSet + "\r\n";
}

// The windows titled Quorvane that the games of `pids` have mapped.
int gameWindows(xsession::XDisplay& x, std::initializer_list<int> pids) {
    int count = 0;
    for (const xsession::TopLevel& w : x.topLevels()) {
        if (w.mapped && w.title == "Quorvane" &&
            std::find(pids.begin(), pids.end(), w.pid) != pids.end()) {
            ++count;
        }
    }
    return count;
}

class OneGame : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(testDisplay().empty()) << testDisplayError();
        ASSERT_TRUE(atlas().complete()) << "tile bitmaps missing in " << QUORVANE_ASSETS_DIR;
    }

    std::unique_ptr<GameSession> start(const GameSession* sameFolderAs = nullptr) {
        return std::make_unique<GameSession>(testDisplay(), atlas(), 1, sameFolderAs);
    }

    // Plays one game in `game` to its end: deals, declares the complete deals, and ends it with
    // a wrong call, confirmed in the game-over dialog. The tile set it ended in.
    int playToTheEnd(GameSession& game) {
        EXPECT_TRUE(allBacks(game.waitForBoard(allBacks)));
        EXPECT_TRUE(game.clickAgari());
        int set = 1;
        Board board = game.waitForBoard([](const Board& b) { return allFacesOf(b, 1); });
        EXPECT_TRUE(allFacesOf(board, set)) << describe(board);
        for (int won = 0; complete(board) && won < 8; ++won) {
            EXPECT_TRUE(game.clickAgari());
            set = (set + 1) % 3;
            const int next = set;
            board = game.waitForBoard([next](const Board& b) { return allFacesOf(b, next); });
        }
        EXPECT_FALSE(complete(board)) << describe(board);
        EXPECT_TRUE(game.clickAgari());
        const auto dialog = game.waitForDialog(kGameOverTitle);
        EXPECT_TRUE(dialog) << "no game over dialog\n" << game.log();
        if (dialog) {
            EXPECT_TRUE(game.keyTo(dialog->id, "Return"));
            EXPECT_TRUE(game.x().waitUntilGone(dialog->id, 5s));
        }
        EXPECT_TRUE(allBacks(game.waitForBoard(allBacks)));
        return set;
    }

    static void quit(GameSession& game) {
        ASSERT_TRUE(game.key("ctrl+x"));
        ASSERT_TRUE(game.waitForExit(10s)) << "still running after Ctrl+X\n" << game.log();
        EXPECT_EQ(game.exitCode(), 0) << game.log();
    }
};

TEST_F(OneGame, ASecondStartEndsAtOnceAndTheFirstGameKeepsTheRecord) {
    auto first = start();
    ASSERT_TRUE(first->waitForWindow()) << "no window titled Quorvane mapped\n" << first->report();

    auto second = start(first.get());
    ASSERT_TRUE(second->waitForExit(1s)) << "the second start still runs\n" << second->log();
    EXPECT_EQ(second->exitCode(), 0) << second->log();
    EXPECT_EQ(second->log(), "") << "nothing said on a hand-over";
    EXPECT_FALSE(second->x().waitForMapOf(second->pid(), std::chrono::steady_clock::now() + 200ms))
        << "the second start mapped a window";
    const auto still = first->x().describe(first->window().id);
    ASSERT_TRUE(still && still->mapped) << "the first game's window is gone";
    EXPECT_EQ(first->record(), "") << "the record as the first game made it";

    // The first game goes on as before: a game played to its end is in the record at the close.
    const int set = playToTheEnd(*first);
    quit(*first);
    EXPECT_EQ(first->record(), recordLines(2, std::to_string(set)));
}

TEST_F(OneGame, GamesInTwoFoldersRunSideBySide) {
    auto one = start();
    auto other = start();
    ASSERT_TRUE(one->waitForWindow()) << one->log();
    ASSERT_TRUE(other->waitForWindow()) << other->log();
    EXPECT_NE(one->window().id, other->window().id);
    quit(*one);
    quit(*other);
}

TEST_F(OneGame, StartsAtTheSameInstantNeverMakeTwoWindows) {
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto a = start();
        auto b = start(a.get());
        // One of them maps its window; the other ends with 0 and maps none.
        GameSession* running = nullptr;
        GameSession* ended = nullptr;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            if (a->waitForExit(10ms)) {
                ended = a.get();
                running = b.get();
            } else if (b->waitForExit(10ms)) {
                ended = b.get();
                running = a.get();
            }
        }
        ASSERT_TRUE(ended) << "both games run\n" << a->log() << b->log();
        EXPECT_EQ(ended->exitCode(), 0) << ended->log();
        ASSERT_TRUE(running->waitForWindow()) << running->log();
        EXPECT_EQ(gameWindows(running->x(), {a->pid(), b->pid()}), 1);
        quit(*running);
    }
}

TEST_F(OneGame, AKilledGameDoesNotKeepTheNextStartOut) {
    auto killed = start();
    ASSERT_TRUE(killed->waitForWindow()) << killed->log();
    killed->kill();

    auto next = start(killed.get());
    ASSERT_TRUE(next->waitForWindow()) << "no window after the killed game\n" << next->log();
    // And it holds the record in turn: a start after it hands over.
    auto third = start(killed.get());
    ASSERT_TRUE(third->waitForExit(1s)) << third->log();
    EXPECT_EQ(third->exitCode(), 0) << third->log();
    quit(*next);
}

} // namespace
} // namespace e2e
