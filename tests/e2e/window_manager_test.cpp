// The built game under a real window manager: openbox frames the window with a title bar and a
// border only after it is shown, and the whole outer frame must still stand centred on the screen.
#include "game_session.h"
#include "openbox_desktop.h"
#include "support/scratch_dir.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

const std::string kScoreTitle = "成績表";
const std::string kVersionTitle = "Quorvaneのバージョン情報";

// _MOTIF_WM_HINTS: what the flags say is given, and the bits of the functions and decorations.
constexpr unsigned kMwmFunctions = 1, kMwmDecorations = 2;
constexpr unsigned kMwmFuncMinimize = 8, kMwmFuncMaximize = 16, kMwmFuncClose = 32;
constexpr unsigned kMwmDecorTitle = 8, kMwmDecorMinimize = 32, kMwmDecorMaximize = 64;

// One number after `label` in xprop's output, or -1.
long numberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::strtol(text.c_str() + at + label.size(), nullptr, 0);
}

// The outer edge of a window on the screen, its X border included.
QRect outerRect(const xsession::TopLevel& w) {
    return QRect(w.x, w.y, w.width + 2 * w.border, w.height + 2 * w.border);
}

std::string describe(const QRect& r) {
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at (" +
           std::to_string(r.x()) + ", " + std::to_string(r.y()) + ")";
}

// Centred to within a logical pixel each way, `scale` screen pixels: (screen - outer) / 2 leaves
// a half pixel on an odd difference, which either side may take, and at a pixel ratio of 2 the
// frame's edges of odd screen pixels are rounded to logical ones.
bool centred(const QRect& outer, int scale) {
    return std::abs(2 * outer.x() - (kScreenWidth - outer.width())) <= scale &&
           std::abs(2 * outer.y() - (kScreenHeight - outer.height())) <= scale;
}

bool allFaces(const Board& board) {
    return std::all_of(board.begin(), board.end(),
                       [](const TileFace& f) { return f.kind == TileFace::Face; });
}

// The parameter is the device pixel ratio the game runs at.
class UnderWindowManager : public testing::TestWithParam<int> {
  protected:
    int scale() const { return GetParam(); }

    void SetUp() override {
        ASSERT_TRUE(atlas(scale()).complete()) << "tile bitmaps missing in " << QUORVANE_ASSETS_DIR;
        desktop_ = std::make_unique<xsession::OpenboxDesktop>(kScreenWidth, kScreenHeight);
    }

    // The frame that the window manager put around `window`, once the window is inside one.
    std::optional<xsession::TopLevel> frameAround(GameSession& game,
                                                  const xsession::TopLevel& window) {
        const std::uint32_t frame = game.x().frameOf(window.id);
        if (frame == 0 || frame == window.id) {
            return std::nullopt;
        }
        return game.x().describe(frame);
    }

    // The outer edge of the frame around a window just mapped, empty when it gets none in time.
    QRect waitForFrameAround(GameSession& game, const xsession::TopLevel& window) {
        for (int tries = 0; tries < 200; ++tries) {
            if (const auto frame = frameAround(game, window)) {
                return outerRect(*frame);
            }
            std::this_thread::sleep_for(10ms);
        }
        return {};
    }

    // Polls until the frame around the game's window is `wanted`, at most `timeout`.
    bool waitForFrame(GameSession& game, const QRect& wanted, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const auto frame = frameAround(game, game.window());
            if (frame && outerRect(*frame) == wanted) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
    }

    // Polls until the frame around the game's window stands centred, at most `timeout`; the
    // frame's outer edge as last seen, empty when the window never got a frame.
    QRect waitForCentredFrame(GameSession& game, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        QRect last;
        for (;;) {
            if (const auto frame = frameAround(game, game.window())) {
                last = outerRect(*frame);
                if (centred(last, scale())) {
                    return last;
                }
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return last;
            }
            std::this_thread::sleep_for(10ms);
        }
    }

    // What xprop says of `window`'s properties.
    std::string xprop(std::uint32_t window, const std::vector<std::string>& properties) {
        xsession::ChildOptions options;
        options.argv = {"xprop", "-id", std::to_string(window)};
        options.argv.insert(options.argv.end(), properties.begin(), properties.end());
        options.environment = {"DISPLAY=" + desktop_->display()};
        options.outputFile = (xpropDir_.path() / "xprop.txt").string();
        EXPECT_EQ(xsession::runProgram(options, 10s), 0) << "xprop failed";
        return scratch::readBytes(options.outputFile);
    }

    // A dialog tells the window manager its whole frame: a caption and a close box, no minimise
    // or maximise, a fixed size (its own), the type of a dialog, modal over the main window.
    // The window manager must then offer no maximise, no resizing, and closing and moving.
    void expectDialogFrame(GameSession& game, const xsession::TopLevel& dialog) {
        const std::uint32_t owner = game.window().id;
        const std::string hints =
            xprop(dialog.id, {"_MOTIF_WM_HINTS", "WM_NORMAL_HINTS", "_NET_WM_WINDOW_TYPE",
                              "WM_TRANSIENT_FOR", "_NET_WM_STATE", "_NET_WM_ALLOWED_ACTIONS"});
        SCOPED_TRACE(dialog.title + "\n" + hints);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            hints, m, std::regex(R"(_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (\w+), (\w+), (\w+))")));
        const unsigned flags = std::stoul(m[1], nullptr, 0);
        const unsigned functions = std::stoul(m[2], nullptr, 0);
        const unsigned decorations = std::stoul(m[3], nullptr, 0);
        EXPECT_EQ(flags & (kMwmFunctions | kMwmDecorations), kMwmFunctions | kMwmDecorations);
        EXPECT_EQ(functions & (kMwmFuncMinimize | kMwmFuncMaximize), 0U) << "minimise, maximise";
        EXPECT_NE(functions & kMwmFuncClose, 0U) << "close";
        EXPECT_EQ(decorations & (kMwmDecorMinimize | kMwmDecorMaximize), 0U);
        EXPECT_NE(decorations & kMwmDecorTitle, 0U) << "a caption";

        const long width = dialog.width;
        const long height = dialog.height;
        EXPECT_EQ(numberAfter(hints, "program specified minimum size: "), width);
        EXPECT_EQ(numberAfter(hints, "program specified maximum size: "), width);
        EXPECT_NE(
            hints.find("minimum size: " + std::to_string(width) + " by " + std::to_string(height)),
            std::string::npos);
        EXPECT_NE(
            hints.find("maximum size: " + std::to_string(width) + " by " + std::to_string(height)),
            std::string::npos);

        EXPECT_NE(hints.find("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"),
                  std::string::npos)
            << "a dialog first";
        EXPECT_EQ(numberAfter(hints, "WM_TRANSIENT_FOR(WINDOW): window id # "), long(owner));
        EXPECT_NE(hints.find("_NET_WM_STATE_MODAL"), std::string::npos);
        // What openbox made of it. It keeps minimising for every dialog whatever the hints say.
        EXPECT_NE(hints.find("_NET_WM_ACTION_CLOSE"), std::string::npos);
        EXPECT_NE(hints.find("_NET_WM_ACTION_MOVE"), std::string::npos);
        EXPECT_EQ(hints.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos);
        EXPECT_EQ(hints.find("_NET_WM_ACTION_RESIZE"), std::string::npos);
        EXPECT_TRUE(game.x().iconSizes(dialog.id).empty()) << "an icon of its own";
    }

    std::unique_ptr<xsession::OpenboxDesktop> desktop_;
    scratch::ScratchDir xpropDir_;
};

TEST_P(UnderWindowManager, TheOuterFrameIsCentredAndTheDialogsFollowItWhenMoved) {
    GameSession game(desktop_->display(), atlas(scale()), scale());
    ASSERT_TRUE(game.waitForWindow()) << "no window titled Quorvane mapped\n" << game.report();

    // The title bar and border count: the frame, not the window inside it, is centred.
    const QRect frame = waitForCentredFrame(game, 5s);
    ASSERT_FALSE(frame.isEmpty()) << "the window got no frame";
    EXPECT_TRUE(centred(frame, scale()))
        << describe(frame) << " on " << kScreenWidth << " x " << kScreenHeight;

    // Read again where the window stands now, inside the frame.
    ASSERT_TRUE(game.waitForWindow());
    const xsession::TopLevel& window = game.window();
    Board board = game.waitForBoard(allBacks);
    ASSERT_TRUE(allBacks(board)) << e2e::describe(board);
    const auto extents = game.x().frameExtents(window.id);
    ASSERT_TRUE(extents) << "openbox set no _NET_FRAME_EXTENTS";
    EXPECT_GT(extents->top, extents->bottom) << "a title bar above the window";
    const QRect client(window.x, window.y, window.width, window.height);
    EXPECT_EQ(describe(frame), describe(client.adjusted(-extents->left, -extents->top,
                                                        extents->right, extents->bottom)));
    // Centred once, at the start: it stays where it is after the first painting.
    const auto painted = frameAround(game, window);
    ASSERT_TRUE(painted);
    EXPECT_EQ(describe(outerRect(*painted)), describe(frame));

    // The client area is still the 491 x 165 board under the menu bar.
    EXPECT_EQ(window.width, GameSession::kClientWidth * scale());
    EXPECT_GT(game.menuHeight(), 0);
    EXPECT_EQ(describe(game.boardArea()),
              describe(QRect(0, game.menuHeight(), GameSession::kClientWidth * scale(),
                             GameSession::kClientHeight * scale())));

    // The player moves the window: it stays where it was put, and the dialogs follow it.
    const QRect moved(QPoint(24, 120), frame.size());
    game.x().requestMove(window.id, moved.x(), moved.y());
    ASSERT_TRUE(waitForFrame(game, moved, 5s)) << describe(moved);
    ASSERT_TRUE(game.waitForWindow());

    // The game-over dialog stands 2360 and 1750 twips from the main window's outer corner, frame
    // to frame. A deal that is complete already is declared; the next one is not.
    for (int deals = 0; deals < 10; ++deals) {
        ASSERT_TRUE(game.clickAgari());
        const Board before = board;
        board = game.waitForBoard([&](const Board& b) { return allFaces(b) && b != before; });
        ASSERT_TRUE(allFaces(board)) << e2e::describe(board);
        if (!complete(board)) {
            break;
        }
    }
    ASSERT_FALSE(complete(board)) << e2e::describe(board);
    ASSERT_TRUE(game.clickAgari());
    const auto dialog = game.waitForDialog(kGameOverTitle);
    ASSERT_TRUE(dialog) << "no game over dialog\n" << game.log();
    const QRect dialogFrame = waitForFrameAround(game, *dialog);
    ASSERT_FALSE(dialogFrame.isEmpty()) << "the dialog got no frame";
    expectDialogFrame(game, *dialog);
    EXPECT_NEAR(dialogFrame.x() - moved.x(), 2360 / 15.0 * scale(), scale());
    EXPECT_NEAR(dialogFrame.y() - moved.y(), 1750 / 15.0 * scale(), scale());
    const auto owner = frameAround(game, window);
    ASSERT_TRUE(owner);
    EXPECT_EQ(describe(outerRect(*owner)), describe(moved));
    ASSERT_TRUE(game.keyTo(dialog->id, "Return"));
    EXPECT_TRUE(game.x().waitUntilGone(dialog->id, 5s));

    // The score table stands centred over the main window, frame over frame.
    ASSERT_TRUE(game.key("F6"));
    const auto table = game.waitForDialog(kScoreTitle);
    ASSERT_TRUE(table) << "no score table\n" << game.log();
    const QRect tableFrame = waitForFrameAround(game, *table);
    ASSERT_FALSE(tableFrame.isEmpty()) << "the score table got no frame";
    expectDialogFrame(game, *table);
    EXPECT_NEAR(tableFrame.center().x(), moved.center().x(), scale()) << describe(tableFrame);
    EXPECT_NEAR(tableFrame.center().y(), moved.center().y(), scale()) << describe(tableFrame);
    game.x().requestClose(table->id);
    EXPECT_TRUE(game.x().waitUntilGone(table->id, 5s));

    // The version dialog, from its access key.
    ASSERT_TRUE(game.key("alt+a"));
    ASSERT_TRUE(game.keyUp("alt+a"));
    const auto version = game.waitForDialog(kVersionTitle);
    ASSERT_TRUE(version) << "no version dialog\n" << game.log();
    ASSERT_FALSE(waitForFrameAround(game, *version).isEmpty()) << "the version dialog got no frame";
    expectDialogFrame(game, *version);
    game.x().requestClose(version->id);
    EXPECT_TRUE(game.x().waitUntilGone(version->id, 5s));

    ASSERT_TRUE(game.key("ctrl+x"));
    ASSERT_TRUE(game.waitForExit(10s)) << "still running after Ctrl+X\n" << game.log();
    EXPECT_EQ(game.exitCode(), 0) << game.log();
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, UnderWindowManager, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Ratio" + std::to_string(info.param);
                         });

} // namespace
} // namespace e2e
