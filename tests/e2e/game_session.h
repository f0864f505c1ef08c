// One run of the built game on the test's X server, in a fresh working directory.
#pragma once

#include "child_process.h"
#include "tile_atlas.h"
#include "x_display.h"
#include "x_input.h"

#include <QRect>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

using Board = std::array<TileFace, 14>; // slot 0 is the drawn tile

std::string describe(const Board& board);

// What the game itself will decide about the fourteen tiles on show.
bool complete(const Board& board);

// The idle board: fourteen backs.
bool allBacks(const Board& board);
// A deal on show: every tile a face of tile set `set`.
bool allFacesOf(const Board& board, int set);

// The tile pictures at a device pixel ratio of 1 or 2, read from the source tree once.
const TileAtlas& atlas(int scale = 1);

// The game-over dialog's caption, which begins with an ideographic space.
inline const std::string kGameOverTitle = "\u3000ゲームオーバー(0点)";

class GameSession {
  public:
    static constexpr int kClientWidth = 491;
    static constexpr int kClientHeight = 165;

    // Starts the game at a device pixel ratio of `scale` (QT_SCALE_FACTOR), reading its tiles
    // with an atlas of the same scale, in a fresh working directory, or in that of
    // `sameFolderAs` (which must outlive this one), as the same user with the same runtime
    // directory, with `environment` ("NAME=value") set for it over the test's, and with
    // `record` as the record file it finds in a fresh directory; throws std::runtime_error
    // when it cannot.
    GameSession(const std::string& display, const TileAtlas& atlas, int scale = 1,
                const GameSession* sameFolderAs = nullptr,
                const std::vector<std::string>& environment = {},
                const std::optional<std::string>& record = std::nullopt);
    ~GameSession();

    // Waits for the main window to map; false if it did not within the bound.
    bool waitForWindow(std::chrono::milliseconds timeout = 10s);
    const xsession::TopLevel& window() const { return window_; }
    int scale() const { return scale_; }
    // Height of the menu bar in screen pixels: what the window holds above the board.
    int menuHeight() const { return window_.height - kClientHeight * scale_; }
    // The dark green of the board as found on the screen, in screen pixels from the window's
    // top left corner.
    QRect boardArea();

    // The fourteen tiles as the screen shows them.
    Board readBoard();
    // Polls until the board shows the same thing twice in a row and `accept` takes it, at most
    // `timeout`; the last reading either way.
    template <typename Accept>
    Board waitForBoard(Accept accept, std::chrono::milliseconds timeout = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        Board last = readBoard();
        for (;;) {
            pause();
            Board now = readBoard();
            if (now == last && accept(now)) {
                return now;
            }
            last = now;
            if (std::chrono::steady_clock::now() >= deadline) {
                return last;
            }
        }
    }

    // Real input at a point of the board (client area, in logical pixels), and keys to the main
    // window.
    bool clickBoard(int x, int y);
    bool clickTile(int slot);
    bool clickAgari();
    bool key(const std::string& keys);
    bool keyTo(std::uint32_t window, const std::string& keys);
    // Holds `key` down in `window` for `held`, the X server repeating it meanwhile, then lets
    // it go.
    bool holdKey(std::uint32_t window, const std::string& key, std::chrono::milliseconds held);
    // Lifts a key that closed a window: its release went nowhere, and the key would go on
    // repeating into whatever window has the focus next.
    bool keyUp(const std::string& keys);
    // The pixels of the draw number under the drawn tile: they change with every draw.
    std::vector<std::uint32_t> drawNumberPixels();

    // A mapped top-level of the game titled `title`.
    std::optional<xsession::TopLevel> waitForDialog(const std::string& title,
                                                    std::chrono::milliseconds timeout = 5s);
    xsession::XDisplay& x() { return x_; }

    int pid() const { return game_->pid(); }
    bool waitForExit(std::chrono::milliseconds timeout) { return game_->waitForExit(timeout); }
    // Sends the game a signal, e.g. SIGKILL as the out-of-memory killer would.
    void signal(int number);
    int exitCode() const { return game_->exitCode(); }
    // Ends the game at once with SIGKILL, as a crash would: nothing of it runs to the end.
    void kill();
    // The record file in the working directory; nothing when it does not exist.
    std::optional<std::string> record() const;
    // What the game wrote to stdout and stderr, for failure messages.
    std::string log() const;
    // For a failure's message: whether the game still runs, the windows on the display, and
    // what the game printed.
    std::string report();

  private:
    static void pause();
    // Keeps the window's place on the screen up to date.
    void followWindow();
    // The pixels in a rectangle of the main window, in screen pixels from its top left corner:
    // what the screen shows there, or the window's own picture where the screen has none.
    xsession::Screenshot grabWindow(int x, int y, int width, int height);

    const TileAtlas& atlas_;
    int scale_;
    std::string root_;
    std::string workDir_;
    bool ownsRoot_ = true;
    std::string logPath_;
    xsession::XDisplay x_;
    xsession::XInput input_;
    std::unique_ptr<xsession::ChildProcess> game_;
    xsession::TopLevel window_;
    bool ownPicture_ = false;
};

} // namespace e2e
