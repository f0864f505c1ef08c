// The built game on a real X server, driven by real X input: placement, deal, discard,
// declaration, score table and exit, and the record file it leaves behind.
#include "game_session.h"
#include "x_server_environment.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace e2e {
namespace {

const std::string kScoreTableTitle = "成績表";
// What _NET_WM_ICON holds on a window that shows no icon in its title bar.
const std::vector<std::pair<int, int>> kNoIcon;

std::vector<int> held(const Board& board) {
    std::vector<int> values;
    for (int slot = 1; slot <= 13; ++slot) {
        values.push_back(board[slot].value);
    }
    return values;
}

// The files of the process's image format plugins that it has loaded.
std::vector<std::string> imagePluginsOf(int pid) {
    std::vector<std::string> found;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto at = line.find("/imageformats/");
        if (at != std::string::npos &&
            std::find(found.begin(), found.end(), line.substr(at)) == found.end()) {
            found.push_back(line.substr(at));
        }
    }
    return found;
}

bool heldSorted(const Board& board) {
    const std::vector<int> values = held(board);
    return std::is_sorted(values.begin(), values.end());
}

std::string describe(const QRect& r) {
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at (" +
           std::to_string(r.x()) + ", " + std::to_string(r.y()) + ")";
}

// The twelve lines of the record: the ring position, ten scores, the tile set.
std::string recordLines(int historyPos, const std::string& tileSet) {
    std::string text = std::to_string(historyPos) + "\r\n";
    for (int slot = 1; slot <= 10; ++slot) {
        text += "0\r\n";
    }
    return text + tileSet + "\r\n";
}

class Play : public testing::Test {
  protected:
    // The device pixel ratio the game runs at.
    virtual int scale() const { return 1; }

    void SetUp() override {
        ASSERT_FALSE(testDisplay().empty()) << testDisplayError();
        ASSERT_TRUE(atlas(scale()).complete()) << "tile bitmaps missing in " << QUORVANE_ASSETS_DIR;
        game = std::make_unique<GameSession>(testDisplay(), atlas(scale()), scale());
        ASSERT_TRUE(game->waitForWindow()) << "no window titled Quorvane mapped\n"
                                           << game->report();
    }

    // Declares a complete hand: the game counts it and deals again in the next set.
    Board declareWin(int& set) {
        EXPECT_TRUE(game->clickAgari());
        set = (set + 1) % 3;
        const int next = set;
        const Board board =
            game->waitForBoard([next](const Board& b) { return allFacesOf(b, next); });
        EXPECT_TRUE(allFacesOf(board, set)) << describe(board);
        EXPECT_TRUE(heldSorted(board)) << describe(board);
        return board;
    }

    std::unique_ptr<GameSession> game;
};

TEST_F(Play, FirstRunFromDealToExit) {
    // Centred on the whole screen, a 491 x 165 board under the menu bar.
    const xsession::TopLevel& window = game->window();
    EXPECT_EQ(window.width, GameSession::kClientWidth);
    EXPECT_GT(game->menuHeight(), 0);
    EXPECT_LE(std::abs(2 * window.x - (game->x().screenWidth() - window.width)), 1) << window.x;
    EXPECT_LE(std::abs(2 * window.y - (game->x().screenHeight() - window.height)), 1) << window.y;
    EXPECT_EQ(game->record(), "") << "the record file is created empty at startup";

    // Once painted: fourteen backs on the dark green board, which fills the client area.
    Board board = game->waitForBoard(allBacks);
    ASSERT_TRUE(allBacks(board)) << describe(board);
    EXPECT_EQ(describe(game->boardArea()), describe(QRect(0, game->menuHeight(), 491, 165)));
    // The light bulb reaches the window manager once the board is up, at 16, 32 and 64 pixels.
    const std::vector<std::pair<int, int>> bulb = {{16, 16}, {32, 32}, {64, 64}};
    for (int tries = 0; tries < 100 && game->x().iconSizes(window.id) != bulb; ++tries) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(game->x().iconSizes(window.id), bulb);
    // Up to here nothing needed an image format plugin: the start's pictures are read with their
    // format named, and the menu bar's overflow icon waits until it is drawn. Loading them all
    // costs a start more than the window's own drawing.
    EXPECT_EQ(imagePluginsOf(game->pid()), std::vector<std::string>{});

    // スタート deals thirteen sorted tiles and a drawn one; a first run starts with circles.
    ASSERT_TRUE(game->clickAgari());
    int set = 1;
    board = game->waitForBoard([](const Board& b) { return allFacesOf(b, 1); });
    ASSERT_TRUE(allFacesOf(board, 1)) << describe(board);
    EXPECT_TRUE(heldSorted(board)) << describe(board);

    // A deal that is complete already must be declared, not discarded from. (Deals keep some of
    // the wall's order, so a run of them can be; a tenth win would clear the game.)
    for (int won = 0; complete(board) && won < 8; ++won) {
        board = declareWin(set);
    }
    ASSERT_FALSE(complete(board)) << describe(board);

    // A click on a held tile that differs from the drawn one: the drawn tile takes its place,
    // the thirteen are sorted again and the next tile is drawn.
    int slot = 1;
    while (board[slot].value == board[0].value) {
        ++slot;
    }
    const Board before = board;
    ASSERT_TRUE(game->clickTile(slot));
    board = game->waitForBoard([&](const Board& b) { return b != before && allFacesOf(b, set); });
    std::vector<int> expected = held(before);
    expected.erase(expected.begin() + (slot - 1));
    expected.push_back(before[0].value);
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(allFacesOf(board, set)) << describe(board);
    EXPECT_EQ(held(board), expected) << describe(before) << " -> " << describe(board);

    // Declaring: almost always wrong, which ends the game; by chance a win, and play goes on.
    if (complete(board)) {
        board = declareWin(set);
    } else {
        ASSERT_TRUE(game->clickAgari());
        const auto dialog = game->waitForDialog(kGameOverTitle);
        ASSERT_TRUE(dialog) << "no game over dialog\n" << game->log();
        // No icon of its own, and the main window's bulb is not passed on to it.
        EXPECT_EQ(game->x().iconSizes(dialog->id), kNoIcon);
        // 2360 and 1750 twips right of and below the main window's corner.
        EXPECT_NEAR(dialog->x - window.x, 2360 / 15.0, 1.0);
        EXPECT_NEAR(dialog->y - window.y, 1750 / 15.0, 1.0);
        ASSERT_TRUE(game->keyTo(dialog->id, "Return")); // OK has the focus
        EXPECT_TRUE(game->x().waitUntilGone(dialog->id, 5s));
        board = game->waitForBoard(allBacks);
        EXPECT_TRUE(allBacks(board)) << describe(board);
    }

    // F6 opens the score table; it has no button and closes from the title bar.
    ASSERT_TRUE(game->key("F6"));
    const auto table = game->waitForDialog(kScoreTableTitle);
    ASSERT_TRUE(table) << "no score table\n" << game->log();
    EXPECT_EQ(game->x().iconSizes(table->id), kNoIcon);
    // Centred over the main window.
    EXPECT_NEAR(table->x + table->width / 2.0, window.x + window.width / 2.0, 1.0);
    EXPECT_NEAR(table->y + table->height / 2.0, window.y + window.height / 2.0, 1.0);
    game->x().requestClose(table->id);
    EXPECT_TRUE(game->x().waitUntilGone(table->id, 5s));

    // Ctrl+X ends the program; the game, over or abandoned in play, scored 0 in slot 1.
    ASSERT_TRUE(game->key("ctrl+x"));
    ASSERT_TRUE(game->waitForExit(10s)) << "still running after Ctrl+X\n" << game->log();
    EXPECT_EQ(game->exitCode(), 0) << game->log();
    EXPECT_EQ(game->record(), recordLines(2, std::to_string(set)));
}

TEST_F(Play, ExitFromTheIdleBoardOfAFirstRun) {
    EXPECT_EQ(game->record(), "");
    ASSERT_TRUE(game->key("ctrl+x"));
    ASSERT_TRUE(game->waitForExit(10s)) << "still running after Ctrl+X\n" << game->log();
    EXPECT_EQ(game->exitCode(), 0) << game->log();
    // No deal was made: the tile set stays empty.
    EXPECT_EQ(game->record(), recordLines(1, ""));
}

class PlayAtRatioTwo : public Play {
  protected:
    int scale() const override { return 2; }
};

TEST_F(PlayAtRatioTwo, TheLayoutDoublesAndTheTilesAreTheArtDrawnForIt) {
    // Twice as many pixels each way, the layout otherwise unchanged.
    const xsession::TopLevel& window = game->window();
    EXPECT_EQ(window.width, 2 * GameSession::kClientWidth);
    EXPECT_GT(game->menuHeight(), 0);
    // Centred to the nearest logical pixel, which is two screen pixels.
    EXPECT_LE(std::abs(2 * window.x - (game->x().screenWidth() - window.width)), 2) << window.x;
    EXPECT_LE(std::abs(2 * window.y - (game->x().screenHeight() - window.height)), 2) << window.y;

    // The readings match the 60 x 76 art pixel for pixel: neither blurred nor blown up.
    Board board = game->waitForBoard(allBacks);
    ASSERT_TRUE(allBacks(board)) << describe(board);
    EXPECT_EQ(describe(game->boardArea()), describe(QRect(0, game->menuHeight(), 982, 330)));
    ASSERT_TRUE(game->clickAgari());
    board = game->waitForBoard([](const Board& b) { return allFacesOf(b, 1); });
    EXPECT_TRUE(allFacesOf(board, 1)) << describe(board);
    EXPECT_TRUE(heldSorted(board)) << describe(board);

    ASSERT_TRUE(game->key("ctrl+x"));
    ASSERT_TRUE(game->waitForExit(10s)) << "still running after Ctrl+X\n" << game->log();
    EXPECT_EQ(game->record(), recordLines(2, "1"));
}

} // namespace
} // namespace e2e
