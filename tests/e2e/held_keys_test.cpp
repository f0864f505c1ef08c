// Keys held down for seconds on a real X server, as a player with a slow hand or a heavy finger
// holds them: the X server repeats each one many times, and the game must act once for the one
// press. Every key that acts is held once where it acts: Enter on the idle board, N, F5, F6 and
// Space in play, Enter and Space on the game-over message. The record afterwards holds the two
// games those presses decided, beside the eight scores it held before. The same runs on an
// openbox desktop and in a Wayland session's XWayland.
#include "game_session.h"
#include "openbox_desktop.h"
#include "weston_server.h"
#include "xvfb_server.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace e2e {
namespace {

// Long enough for the keyboard's delay before repeating and dozens of repeats after it.
constexpr auto kHeld = 3s;

const std::string kScoreTitle = "成績表";

// Ten good scores, the ring's next place at its start, tile set 0.
const std::vector<int> kGoodScores = {240, 250, 235, 255, 245, 230, 260, 225, 265, 220};

std::string recordLines(int historyPos, const std::vector<int>& scores, int tileSet) {
    std::string text = std::to_string(historyPos) + "\r\n";
    for (const int score : scores) {
        text += std::to_string(score) + "\r\n";
    }
    return text + std::to_string(tileSet) + "\r\n";
}

bool dealt(const Board& board) {
    return board[0].kind == TileFace::Face && allFacesOf(board, board[0].set);
}

enum class Desktop { Openbox, XWayland };

class HeldKeys : public testing::TestWithParam<Desktop> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(atlas().complete()) << "tile bitmaps missing in " << QUORVANE_ASSETS_DIR;
        std::string display;
        if (GetParam() == Desktop::Openbox) {
            openbox_ = std::make_unique<xsession::OpenboxDesktop>(1024, 768);
            display = openbox_->display();
        } else {
            if (!xsession::WestonServer::installed()) {
                GTEST_SKIP() << "weston is not installed: no XWayland to run the game on";
            }
            // Weston shows its screen on an X server of the test's, whose keyboard it takes:
            // a Wayland session with a keyboard, whose XWayland repeats a held key itself.
            output_ = std::make_unique<xsession::XvfbServer>(1280, 1024);
            weston_ = std::make_unique<xsession::WestonServer>(10s, output_->display());
            display = weston_->xDisplay();
        }
        game =
            std::make_unique<GameSession>(display, atlas(), 1, nullptr, std::vector<std::string>{},
                                          recordLines(1, kGoodScores, 0));
        ASSERT_TRUE(game->waitForWindow()) << "no window titled Quorvane mapped\n"
                                           << game->report();
        board = game->waitForBoard(allBacks);
        ASSERT_TRUE(allBacks(board)) << describe(board);
    }

    std::uint32_t mainWindow() const { return game->window().id; }

    // The game's windows on show other than the main window: its dialogs.
    std::vector<std::string> dialogsOnShow() {
        std::vector<std::string> titles;
        for (const xsession::TopLevel& w : game->x().topLevels()) {
            if (w.pid == game->pid() && w.mapped && w.id != mainWindow()) {
                titles.push_back(w.title);
            }
        }
        return titles;
    }

    // What the board shows, and the draw number under the drawn tile: a discard may draw a tile
    // like the one thrown away, but it always shows another number.
    struct Shown {
        Board board;
        std::vector<std::uint32_t> drawNumber;
        bool operator==(const Shown&) const = default;
    };

    // The deal on show once it stays the same; its draw number with it.
    Shown waitForDeal(const std::function<bool(const Shown&)>& accept) {
        Shown shown;
        board = game->waitForBoard([&](const Board& b) {
            shown = {b, game->drawNumberPixels()};
            return dealt(b) && accept(shown);
        });
        shown.board = board;
        return shown;
    }

    // Waits until `window` has had the keyboard for a moment: the window system hands it back
    // a while after a dialog closes, and a press before that goes elsewhere.
    void waitForKeyboard(std::uint32_t window) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        auto since = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < deadline) {
            if (game->x().inputFocus() != window) {
                game->x().requestFocus(window);
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since >= 300ms) {
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
        FAIL() << "window " << window << " never kept the keyboard";
    }

    // One short press and release to the main window, and the deal once `changed` accepts it.
    Shown tap(const std::string& key, const std::function<bool(const Shown&)>& changed) {
        waitForKeyboard(mainWindow());
        EXPECT_TRUE(game->key(key)) << key;
        const Shown shown = waitForDeal(changed);
        EXPECT_TRUE(dealt(shown.board) && changed(shown)) << key << ": " << describe(shown.board);
        return shown;
    }

    // Declares complete deals with a short Space until the deal on show is not complete.
    void declareWhileComplete() {
        while (complete(board)) {
            const int set = board[0].set;
            tap("space", [set](const Shown& s) { return s.board[0].set == (set + 1) % 3; });
            ASSERT_FALSE(HasFailure());
        }
    }

    void hold(std::uint32_t window, const std::string& key) {
        waitForKeyboard(window);
        ASSERT_TRUE(game->holdKey(window, key, kHeld)) << key;
    }

    std::unique_ptr<xsession::OpenboxDesktop> openbox_;
    std::unique_ptr<xsession::XvfbServer> output_;
    std::unique_ptr<xsession::WestonServer> weston_;
    std::unique_ptr<GameSession> game;
    Board board;
};

TEST_P(HeldKeys, EachHeldKeyActsOnce) {
    const std::string before = recordLines(1, kGoodScores, 0);

    // The idle board: Enter starts one game, and never declares its deal.
    hold(mainWindow(), "Return");
    board = game->waitForBoard(dealt);
    ASSERT_TRUE(dealt(board)) << describe(board) << "\n" << game->log();
    ASSERT_EQ(dialogsOnShow(), std::vector<std::string>{});
    ASSERT_EQ(game->record(), before) << "no game may have ended";
    declareWhileComplete();

    // In play: N discards the drawn tile once. F5 deals the same hand again, and a short N then
    // shows what the held one did.
    const Shown deal = waitForDeal([](const Shown&) { return true; });
    hold(mainWindow(), "n");
    const Shown held = waitForDeal([](const Shown&) { return true; });
    ASSERT_EQ(dialogsOnShow(), std::vector<std::string>{});
    tap("F5", [&](const Shown& s) { return s == deal; });
    const Shown once = tap("n", [&](const Shown& s) { return !(s == deal); });
    EXPECT_EQ(held.board, once.board)
        << "N held: " << describe(held.board) << "\nN once: " << describe(once.board);
    EXPECT_TRUE(held.drawNumber == once.drawNumber) << "the draw number after one discard";

    // F5 held deals the hand again.
    hold(mainWindow(), "F5");
    ASSERT_EQ(waitForDeal([&](const Shown& s) { return s == deal; }), deal);

    // F6 held opens the score table once; closed, it leaves the game as it was.
    hold(mainWindow(), "F6");
    const auto scores = game->waitForDialog(kScoreTitle);
    ASSERT_TRUE(scores) << "no score table\n" << game->log();
    ASSERT_EQ(dialogsOnShow(), std::vector<std::string>{kScoreTitle});
    game->x().requestClose(scores->id);
    ASSERT_TRUE(game->x().waitUntilGone(scores->id, 5s));
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(dialogsOnShow(), std::vector<std::string>{});
    ASSERT_EQ(game->readBoard(), deal.board);

    // Space held on agari with an incomplete hand: one wrong declaration, whose message stays
    // open for the player to read.
    int set = deal.board[0].set;
    hold(mainWindow(), "space");
    auto over = game->waitForDialog(kGameOverTitle);
    ASSERT_TRUE(over) << "no game-over message\n" << game->log();
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(dialogsOnShow(), std::vector<std::string>{kGameOverTitle});
    std::vector<int> scoresNow = kGoodScores;
    scoresNow[0] = 0;
    ASSERT_EQ(game->record(), recordLines(2, scoresNow, set)) << "one game lost";

    // Enter held on the message closes it; the idle board stays idle.
    hold(over->id, "Return");
    ASSERT_TRUE(game->x().waitUntilGone(over->id, 5s))
        << "Enter left the message open" << game->log();
    board = game->waitForBoard(allBacks);
    EXPECT_TRUE(allBacks(board)) << describe(board);
    ASSERT_EQ(dialogsOnShow(), std::vector<std::string>{});
    ASSERT_EQ(game->record(), recordLines(2, scoresNow, set)) << "no other game";

    // Space held on the message of a second lost game closes it as well.
    tap("Return", [](const Shown&) { return true; });
    declareWhileComplete();
    set = board[0].set;
    waitForKeyboard(mainWindow());
    ASSERT_TRUE(game->key("space"));
    over = game->waitForDialog(kGameOverTitle);
    ASSERT_TRUE(over) << "no game-over message\n" << game->log();
    hold(over->id, "space");
    ASSERT_TRUE(game->x().waitUntilGone(over->id, 5s))
        << "Space left the message open" << game->log();
    board = game->waitForBoard(allBacks);
    EXPECT_TRUE(allBacks(board)) << describe(board);
    ASSERT_EQ(dialogsOnShow(), std::vector<std::string>{});

    waitForKeyboard(mainWindow());
    ASSERT_TRUE(game->key("ctrl+x"));
    ASSERT_TRUE(game->waitForExit(10s)) << "still running after Ctrl+X\n" << game->log();
    scoresNow[1] = 0;
    EXPECT_EQ(game->record(), recordLines(3, scoresNow, set)) << "the two games lost, no more";
}

INSTANTIATE_TEST_SUITE_P(Desktops, HeldKeys, testing::Values(Desktop::Openbox, Desktop::XWayland),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return std::string(info.param == Desktop::Openbox ? "Openbox"
                                                                               : "XWayland");
                         });

} // namespace
} // namespace e2e
