// Starting, watching and driving the game process on the test's display.
#include "game_session.h"

#include "logic/hand.h"
#include "logic/judgement.h"
#include "support/scratch_dir.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <stdexcept>
#include <thread>

#ifndef QUORVANE_BINARY
#error "QUORVANE_BINARY names the built game"
#endif

namespace e2e {

namespace {

// The board colour that boardArea looks for in the window's pixels.
constexpr std::uint32_t kDarkGreen = 0x008000;

// Left and top of a tile picture on the board.
QPoint tileOrigin(int slot) {
    // Logical pixels, which callers multiply by the scale. Slots 1 to 13 step 30 to the right from
    // x 21, so slot 1 is (21, 25) and slot 13 is (381, 25). Slot 0 stands apart at x 441.
    return slot == 0 ? QPoint(441, 25) : QPoint(30 * slot - 9, 25);
}

} // namespace

bool complete(const Board& board) {
    logic::Hand hand;
    for (int slot = 0; slot < 14; ++slot) {
        // The hand holds each slot's value, and tileCount counts how many times each value occurs.
        // logic::判定 decides, and only an agariFlag of 1 counts as complete.
        hand.hand[slot] = board[slot].value;
        ++hand.tileCount[board[slot].value];
    }
    return logic::判定(hand).agariFlag == 1;
}

bool allBacks(const Board& board) {
    return std::all_of(board.begin(), board.end(),
                       [](const TileFace& f) { return f.kind == TileFace::Back; });
}

bool allFacesOf(const Board& board, int set) {
    return std::all_of(board.begin(), board.end(), [set](const TileFace& f) {
        return f.kind == TileFace::Face && f.set == set;
    });
}

const TileAtlas& atlas(int scale) {
    static const TileAtlas small(QStringLiteral(QUORVANE_ASSETS_DIR), 1);
    // Both atlases are built once, on the first call, whatever scale it asks for. Any scale other
    // than 2 gets the scale-1 atlas.
    static const TileAtlas doubled(QStringLiteral(QUORVANE_ASSETS_DIR), 2);
    return scale == 2 ? doubled : small;
}

std::string describe(const Board& board) {
    std::string text;
    // Slots 1 to 13 come first and slot 0 comes last after a bar, in the order the board shows
    // them left to right.
    for (std::size_t slot = 1; slot < board.size(); ++slot) {
        text += describe(board[slot]) + " ";
    }
    return text + "| " + describe(board[0]);
}

GameSession::GameSession(const std::string& display, const TileAtlas& atlas, int scale,
                         const GameSession* sameFolderAs,
                         const std::vector<std::string>& environment,
                         const std::optional<std::string>& record)
    : atlas_(atlas), scale_(scale), x_(display), input_(display) {
    if (sameFolderAs != nullptr) {
        // A session sharing a folder writes no record and leaves the folder to its owner, which
        // removes it in its destructor.
        root_ = sameFolderAs->root_;
        workDir_ = sameFolderAs->workDir_;
        ownsRoot_ = false;
    } else {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvane-e2e-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so it needs the string's writable buffer.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        root_ = pattern;
        workDir_ = root_ + "/work";
        std::filesystem::create_directory(workDir_);
        if (record) {
            // Written before the game starts, so the game finds it at startup.
            std::ofstream(workDir_ + "/rok.ema", std::ios::binary) << *record;
        }
    }
    // One log for each start of the game in the folder.
    static int starts = 0;
    // The counter is shared by every session in the test process, so sessions sharing a folder
    // still get distinct logs: game-1.log, then game-2.log.
    logPath_ = root_ + "/game-" + std::to_string(++starts) + ".log";

    xsession::ChildOptions options;
    options.argv = {QUORVANE_BINARY};
    options.workingDirectory = workDir_;
    options.outputFile = logPath_;
    // The pixel ratio is the test's alone: nothing of the caller's scaling reaches the game.
    options.environment = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + root_,
                           "QT_SCALE_FACTOR=" + std::to_string(scale), "QT_SCREEN_SCALE_FACTORS",
                           "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                           // For a sanitizer build of the game: known leaks of the platform.
                           "LSAN_OPTIONS=suppressions=" QUORVANE_LSAN_SUPPRESSIONS};
    // XDG_RUNTIME_DIR is the root, so sessions in one folder share a runtime directory. The bare
    // names remove those variables from the game's environment. The caller's entries come after
    // the fixed ones.
    options.environment.insert(options.environment.end(), environment.begin(), environment.end());
    // The game starts here. Every path the constructor took above is fixed before this point.
    game_ = std::make_unique<xsession::ChildProcess>(options);
}

GameSession::~GameSession() {
    // The game is stopped, with the default grace, before its folder is removed.
    game_->stop();
    if (ownsRoot_) {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
}

void GameSession::kill() {
    ::kill(game_->pid(), SIGKILL);
    // The wait reaps the game, so exitCode then reads 137.
    game_->waitForExit(10s);
}

bool GameSession::waitForWindow(std::chrono::milliseconds timeout) {
    const int pid = game_->pid();
    auto found = x_.waitForWindow(
        [pid](const xsession::TopLevel& w) {
            return w.pid == pid && w.mapped && w.title == "Quorvane";
        },
        timeout);
    if (found) {
        window_ = *found;
        // XWayland keeps no picture of the screen: the window's own picture is read instead.
        try {
            // A 1 x 1 grab tests whether the screen's picture can be read at all. If it throws,
            // every later grab reads the window's own picture.
            x_.grab(window_.x, window_.y, 1, 1);
        } catch (const std::runtime_error&) {
            ownPicture_ = true;
        }
    }
    return found.has_value();
}

QRect GameSession::boardArea() {
    const xsession::Screenshot shot = grabWindow(0, 0, window_.width, window_.height);
    QRect area;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) == kDarkGreen) {
                // The union grows to the bounding rectangle of every dark green pixel, so a stray
                // pixel far off widens it. With none, the rectangle is empty.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

Board GameSession::readBoard() {
    const xsession::Screenshot shot =
        grabWindow(0, menuHeight(), kClientWidth * scale_, kClientHeight * scale_);
    Board board;
    for (int slot = 0; slot < 14; ++slot) {
        const QPoint at = tileOrigin(slot) * scale_;
        board[slot] = atlas_.read(shot, at.x(), at.y());
    }
    return board;
}

bool GameSession::clickBoard(int x, int y) {
    followWindow();
    // Logical to screen pixels: with the window at (100, 50), a 20-pixel menu and scale 1,
    // clickBoard(10, 10) clicks (110, 80).
    return input_.click(window_.x + x * scale_, window_.y + menuHeight() + y * scale_);
}

bool GameSession::clickTile(int slot) {
    const QPoint at = tileOrigin(slot);
    // The offset lands inside the tile picture: slot 1 is clicked at (36, 44).
    return clickBoard(at.x() + 15, at.y() + 19);
}

bool GameSession::clickAgari() {
    // The button stands at (376, 104), 97 x 41.
    return clickBoard(376 + 48, 104 + 20);
}

bool GameSession::key(const std::string& keys) {
    return keyTo(window_.id, keys);
}

bool GameSession::keyTo(std::uint32_t window, const std::string& keys) {
    return input_.key(window, keys);
}

bool GameSession::holdKey(std::uint32_t window, const std::string& key,
                          std::chrono::milliseconds held) {
    // If the press fails, nothing is held and no release is sent.
    if (!input_.keyDown(window, key)) {
        return false;
    }
    std::this_thread::sleep_for(held);
    return input_.keyUp(key);
}

bool GameSession::keyUp(const std::string& keys) {
    return input_.keyUp(keys);
}

std::vector<std::uint32_t> GameSession::drawNumberPixels() {
    // nokori stands at (448, 68), 17 x 17.
    const xsession::Screenshot shot =
        grabWindow(448 * scale_, menuHeight() + 68 * scale_, 17 * scale_, 17 * scale_);
    // Compared only as raw pixels between readings, never decoded.
    return shot.pixels;
}

std::optional<xsession::TopLevel> GameSession::waitForDialog(const std::string& title,
                                                             std::chrono::milliseconds timeout) {
    const int pid = game_->pid();
    // The predicate captures by reference, which holds because waitForWindow returns before this
    // function does.
    return x_.waitForWindow(
        [&](const xsession::TopLevel& w) { return w.pid == pid && w.mapped && w.title == title; },
        timeout);
}

void GameSession::signal(int number) {
    ::kill(game_->pid(), number);
}

std::optional<std::string> GameSession::record() const {
    const std::string path = workDir_ + "/rok.ema";
    // No file means the game never wrote a record, which is not an error.
    if (!std::filesystem::exists(path)) {
        return std::nullopt;
    }
    return scratch::readBytes(path);
}

std::string GameSession::log() const {
    return scratch::readBytes(logPath_);
}

std::string GameSession::report() {
    // A zero timeout checks once without waiting, and reaps the game if it has ended.
    std::string text = game_->waitForExit(0ms)
                           ? "the game exited with " + std::to_string(game_->exitCode()) + "\n"
                           : "the game still runs\n";
    for (const xsession::TopLevel& w : x_.topLevels()) {
        text += "window " + std::to_string(w.id) + " \"" + w.title + "\" pid " +
                std::to_string(w.pid) + (w.mapped ? " mapped" : " unmapped") + "\n";
    }
    return text + "what it printed:\n" + log();
}

void GameSession::followWindow() {
    // A window manager may still place the window after it maps, and Qt moves it again once it
    // learns the frame's size: what was read at the mapping goes stale.
    if (const auto now = x_.describe(window_.id)) {
        window_.x = now->x;
        window_.y = now->y;
    }
}

xsession::Screenshot GameSession::grabWindow(int x, int y, int width, int height) {
    followWindow();
    // Each grab first follows the window, so coordinates stay relative to where it is now.
    if (ownPicture_) {
        return x_.grabWindow(window_.id, x, y, width, height);
    }
    return x_.grab(window_.x + x, window_.y + y, width, height);
}

void GameSession::pause() {
    // The gap between the two readings that waitForBoard compares.
    std::this_thread::sleep_for(30ms);
}

} // namespace e2e
