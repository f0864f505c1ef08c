// The built game as a screen reader finds it on the desktop's accessibility bus: at-spi2-core's
// bus beside the X server, the game with Qt's accessibility on, and the tree read and pressed
// through pyatspi. The tiles are named after the pictures on the screen, in the order they
// stand, and agari is a push button whose press action does what a mouse press does.
// Run inside a D-Bus session of its own (dbus-run-session).
#include "game_session.h"
#include "support/scratch_dir.h"
#include "x_server_environment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#ifndef QUORVANE_ACCESSIBLE_TREE
#error "QUORVANE_ACCESSIBLE_TREE names the script that reads the accessible tree"
#endif

namespace e2e {
namespace {

// at-spi2-core's accessibility bus, for the test program's D-Bus session.
class AccessibilityBus : public testing::Environment {
  public:
    void SetUp() override {
        if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
            return;
        }
        xsession::ChildOptions options;
        options.argv = {"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"};
        launcher_ = std::make_unique<xsession::ChildProcess>(options);
    }
    void TearDown() override { launcher_.reset(); }

  private:
    std::unique_ptr<xsession::ChildProcess> launcher_;
};

[[maybe_unused]] testing::Environment* const bus =
    testing::AddGlobalTestEnvironment(new AccessibilityBus);

// What a player calls the picture: 一萬, 五筒, 九索, 裏.
std::string nameOf(const TileFace& face) {
    static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* const kSuits[] = {"萬", "筒", "索"};
    if (face.kind == TileFace::Back) {
        return "裏";
    }
    if (face.kind != TileFace::Face) {
        return "?";
    }
    return std::string(kNumerals[face.value - 1]) + kSuits[face.set];
}

// The push buttons a screen reader finds on the board, as they stand: the fourteen tiles from
// the left, the drawn one last, then agari.
std::vector<std::string> namesFor(const Board& board, const std::string& agari) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= 13; ++slot) {
        names.push_back(nameOf(board[slot]));
    }
    names.push_back(nameOf(board[0]));
    names.push_back(agari);
    return names;
}

class AccessibleTree : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
            << "no D-Bus session: run this test under dbus-run-session";
        ASSERT_FALSE(testDisplay().empty()) << testDisplayError();
        ASSERT_TRUE(atlas().complete()) << "tile bitmaps missing in " << QUORVANE_ASSETS_DIR;
        game = std::make_unique<GameSession>(
            testDisplay(), atlas(), 1, nullptr,
            std::vector<std::string>{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
        ASSERT_TRUE(game->waitForWindow()) << "no window titled Quorvane mapped\n"
                                           << game->report();
        scratch = std::filesystem::temp_directory_path() /
                  ("quorvane-a11y-" + std::to_string(game->pid()));
        std::filesystem::create_directory(scratch);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }

    // Runs the reading script; its exit code, and its output in `output`.
    int script(const std::vector<std::string>& args, std::string& output) {
        xsession::ChildOptions options;
        options.argv = {"/usr/bin/python3", QUORVANE_ACCESSIBLE_TREE};
        options.argv.insert(options.argv.end(), args.begin(), args.end());
        options.outputFile = (scratch / "tree.txt").string();
        const int code = xsession::runProgram(options, 20s);
        output = scratch::readBytes(options.outputFile);
        return code;
    }

    // The names of the push buttons in the window, in the order the tree gives them.
    std::vector<std::string> buttonNames(std::string* tree = nullptr) {
        std::string output;
        if (script({"read", std::to_string(game->pid())}, output) != 0) {
            return {"<not on the bus>"};
        }
        std::vector<std::string> names;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string depth, role, name;
            std::getline(fields, depth, '\t');
            std::getline(fields, role, '\t');
            std::getline(fields, name, '\t');
            if (role == "ROLE_PUSH_BUTTON") {
                names.push_back(name);
            }
        }
        if (tree != nullptr) {
            *tree = output;
        }
        return names;
    }

    // Reads the tree until it gives `want`, for a few seconds: the bridge passes each change on
    // once the game has made it.
    void expectButtons(const std::vector<std::string>& want) {
        std::vector<std::string> got;
        std::string tree;
        for (int tries = 0; tries < 50; ++tries) {
            got = buttonNames(&tree);
            if (got == want) {
                return;
            }
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(got, want) << tree << "\n" << game->log();
    }

    void press(const std::string& button) {
        std::string output;
        EXPECT_EQ(script({"press", std::to_string(game->pid()), button}, output), 0)
            << button << ": " << output;
    }

    std::unique_ptr<GameSession> game;
    std::filesystem::path scratch;
};

TEST_F(AccessibleTree, TileNamesFollowTheFacesAndAgariPressesLikeTheMouse) {
    Board board = game->waitForBoard(allBacks);
    ASSERT_TRUE(allBacks(board)) << describe(board);
    expectButtons(namesFor(board, "スタート"));

    // Pressed through the action interface: a game starts, in circles on a first run.
    press("スタート");
    board = game->waitForBoard([](const Board& b) { return allFacesOf(b, 1); });
    ASSERT_TRUE(allFacesOf(board, 1)) << describe(board);
    expectButtons(namesFor(board, "上がり"));

    // A deal that is already complete would end the game at a discard: it is declared, which
    // deals again in the next set, until a hand is not.
    int set = 1;
    while (complete(board)) {
        press("上がり");
        set = (set + 1) % 3;
        board = game->waitForBoard([set](const Board& b) { return allFacesOf(b, set); });
        ASSERT_TRUE(allFacesOf(board, set)) << describe(board);
    }

    // After a discard the names follow the pictures.
    const Board before = board;
    ASSERT_TRUE(game->key("c"));
    board = game->waitForBoard([&](const Board& b) { return b != before && allFacesOf(b, set); });
    ASSERT_NE(board, before);
    expectButtons(namesFor(board, "上がり"));

    // Declaring through the action interface, as with the mouse: a win deals again in the next
    // set, a wrong declaration ends the game.
    const bool win = complete(board);
    press("上がり");
    if (win) {
        const int next = (set + 1) % 3;
        board = game->waitForBoard([next](const Board& b) { return allFacesOf(b, next); });
        EXPECT_TRUE(allFacesOf(board, next)) << describe(board);
        expectButtons(namesFor(board, "上がり"));
        return;
    }
    const auto over = game->waitForDialog(kGameOverTitle);
    ASSERT_TRUE(over) << "no game over dialog\n" << game->log();
    ASSERT_TRUE(game->keyTo(over->id, "Return"));
    ASSERT_TRUE(game->keyUp("Return"));
    ASSERT_TRUE(game->x().waitUntilGone(over->id, 5s));
    board = game->waitForBoard(allBacks);
    ASSERT_TRUE(allBacks(board)) << describe(board);
    expectButtons(namesFor(board, "スタート"));
}

} // namespace
} // namespace e2e
