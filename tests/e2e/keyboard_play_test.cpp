// The built game played with the keyboard alone on a real X server, with the keys a player types
// (xdotool): a whole game cleared, and each way of losing one. A to N press the tiles, Space and
// Enter agari, Tab, the arrows, Home and End move the focus, F5 deals again, and Enter or Space
// close the dialogs. The deals are the game's own shuffles: a deal is won as a player who knows
// the game would, by throwing every draw away once, dealing the same hand again with F5 and then
// keeping to the earliest complete hand that the draws allow.
#include "game_session.h"
#include "win_plan.h"
#include "x_server_environment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string kClearTitlePrefix = "クリアー(";

// Every tile a face of the same set.
bool dealt(const Board& board) {
    return std::all_of(board.begin(), board.end(), [&](const TileFace& f) {
        return f.kind == TileFace::Face && f.set == board[0].set;
    });
}

std::vector<int> heldValues(const Board& board) {
    std::vector<int> values;
    for (int slot = 1; slot <= 13; ++slot) {
        values.push_back(board[slot].value);
    }
    return values;
}

std::array<int, 14> slotValues(const Board& board) {
    std::array<int, 14> values{};
    for (int slot = 0; slot < 14; ++slot) {
        values[slot] = board[slot].value;
    }
    return values;
}

// The direct key of a slot: a to m for the held tiles from the left, n for the drawn tile.
std::string keyOf(int slot) {
    return slot == 0 ? "n" : std::string(1, char('a' + slot - 1));
}

std::string recordLines(int historyPos, const std::vector<int>& scores, int tileSet) {
    std::string text = std::to_string(historyPos) + "\r\n";
    for (int slot = 0; slot < 10; ++slot) {
        text += std::to_string(slot < int(scores.size()) ? scores[slot] : 0) + "\r\n";
    }
    return text + std::to_string(tileSet) + "\r\n";
}

class KeyboardOnly : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(testDisplay().empty()) << testDisplayError();
        ASSERT_TRUE(atlas().complete()) << "tile bitmaps missing in " << QUORVANE_ASSETS_DIR;
        game = std::make_unique<GameSession>(testDisplay(), atlas());
        ASSERT_TRUE(game->waitForWindow()) << "no window titled Quorvane mapped\n"
                                           << game->report();
        board = game->waitForBoard(allBacks);
        ASSERT_TRUE(allBacks(board)) << describe(board);
    }

    // One key to the main window, and the board once the game has shown what it did: a new
    // draw number (a discard, F5) or new tiles (a deal).
    void type(const std::string& key) {
        const std::vector<std::uint32_t> number = game->drawNumberPixels();
        const Board before = board;
        ASSERT_TRUE(game->key(key)) << key;
        board = game->waitForBoard([&](const Board& b) {
            return dealt(b) && (b != before || game->drawNumberPixels() != number);
        });
        ASSERT_TRUE(dealt(board)) << key << ": " << describe(board) << "\n" << game->log();
    }

    // Starts a game from the idle board with agari's key, Space or Enter.
    void start(const std::string& key) {
        ASSERT_TRUE(allBacks(board));
        type(key);
        set = board[0].set;
    }

    // Declares the complete hand on show: a new deal in the next set.
    void declareWin() {
        ASSERT_TRUE(complete(board)) << describe(board);
        type("space");
        ASSERT_EQ(board[0].set, (set + 1) % 3) << describe(board);
        set = board[0].set;
    }

    // Plays the deal on show up to a complete hand, and leaves it there undeclared.
    void playToCompleteHand() {
        std::vector<int> draws = {board[0].value};
        const std::vector<int> held = heldValues(board);
        // Every draw thrown away once, to learn them all; a complete hand on the way will do.
        for (int draw = 1; draw < 23; ++draw) {
            if (complete(board)) {
                return;
            }
            type("n");
            draws.push_back(board[0].value);
        }
        if (complete(board)) {
            return;
        }
        const std::optional<WinPlan> plan = planWin(held, draws);
        ASSERT_TRUE(plan.has_value());
        type("F5");
        ASSERT_EQ(heldValues(board), held) << "F5 deals the same hand";
        ASSERT_EQ(board[0].value, draws[0]) << "F5 deals the same hand";
        for (int draw = 1; draw < plan->draw && !complete(board); ++draw) {
            type(keyOf(discardToward(slotValues(board), plan->target)));
        }
        ASSERT_TRUE(complete(board)) << describe(board);
    }

    // A mapped top-level of the game whose title begins with `prefix`.
    std::optional<xsession::TopLevel> waitForDialogTitled(const std::string& prefix) {
        const int pid = game->pid();
        return game->x().waitForWindow(
            [&](const xsession::TopLevel& w) {
                return w.pid == pid && w.mapped && w.title.rfind(prefix, 0) == 0;
            },
            5s);
    }

    // Closes the dialog with a key of its OK button; the idle board comes back.
    void closeWith(const xsession::TopLevel& dialog, const std::string& key) {
        ASSERT_TRUE(game->keyTo(dialog.id, key));
        ASSERT_TRUE(game->keyUp(key));
        ASSERT_TRUE(game->x().waitUntilGone(dialog.id, 5s)) << key << " left the dialog open";
        board = game->waitForBoard(allBacks);
        ASSERT_TRUE(allBacks(board)) << describe(board);
    }

    void quit() {
        ASSERT_TRUE(game->key("ctrl+x"));
        ASSERT_TRUE(game->waitForExit(10s)) << "still running after Ctrl+X\n" << game->log();
        EXPECT_EQ(game->exitCode(), 0) << game->log();
    }

    std::unique_ptr<GameSession> game;
    Board board;
    int set = -1;
};

TEST_F(KeyboardOnly, AWholeGameCleared) {
    start("Return");
    for (int won = 1; won < 10; ++won) {
        playToCompleteHand();
        declareWin();
    }
    playToCompleteHand();
    ASSERT_TRUE(game->key("space"));
    const auto cle = waitForDialogTitled(kClearTitlePrefix);
    ASSERT_TRUE(cle) << "no clear dialog\n" << game->log();
    const int score = std::stoi(cle->title.substr(kClearTitlePrefix.size()));
    EXPECT_GT(score, 0);
    closeWith(*cle, "Return");
    quit();
    EXPECT_EQ(game->record(), recordLines(2, {score}, set));
}

TEST_F(KeyboardOnly, EachWayOfLosingAGame) {
    // A wrong declaration: Space on agari with an incomplete hand.
    start("space");
    while (complete(board)) {
        declareWin();
    }
    ASSERT_TRUE(game->key("space"));
    auto over = waitForDialogTitled(kGameOverTitle);
    ASSERT_TRUE(over) << "no game over dialog\n" << game->log();
    closeWith(*over, "space");

    // A discard from a complete hand, by a tile's direct key.
    start("Return");
    playToCompleteHand();
    const Board complete = board;
    ASSERT_TRUE(game->key("a"));
    over = waitForDialogTitled(kGameOverTitle);
    ASSERT_TRUE(over) << "no game over dialog\n" << game->log();
    EXPECT_EQ(game->readBoard(), complete) << "the hand stays on show under the dialog";
    closeWith(*over, "Return");

    // A discard after the 23rd draw, the drawn tile reached with Tab and End and pressed with
    // Enter: it vanishes while the dialog is open.
    start("space");
    for (int draw = 1; draw < 23; ++draw) {
        if (e2e::complete(board)) {
            declareWin();
            draw = 0;
            continue;
        }
        type("n");
    }
    while (e2e::complete(board)) { // complete at the last draw: won, and once more
        declareWin();
        for (int draw = 1; draw < 23 && !e2e::complete(board); ++draw) {
            type("n");
        }
    }
    ASSERT_TRUE(game->key("Tab"));
    ASSERT_TRUE(game->key("End"));
    ASSERT_TRUE(game->key("Return"));
    over = waitForDialogTitled(kGameOverTitle);
    ASSERT_TRUE(over) << "no game over dialog\n" << game->log();
    // The dialog may map before the board under it has been painted again.
    const Board under =
        game->waitForBoard([](const Board& b) { return b[0].kind == TileFace::Unknown; });
    EXPECT_EQ(under[0].kind, TileFace::Unknown) << "the drawn tile is hidden: " << describe(under);
    closeWith(*over, "Return");

    quit();
    EXPECT_EQ(game->record(), recordLines(4, {0, 0, 0}, set));
}

} // namespace
} // namespace e2e
