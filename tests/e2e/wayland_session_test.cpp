// The built game in a Wayland session under a real compositor, weston with XWayland: with the
// variables a desktop sets, its window goes to the X display, where it can place itself; without
// an X display, or where the player chose Wayland, it runs on Wayland.
#include "support/scratch_dir.h"
#include "weston_server.h"
#include "x_display.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

enum class Lands { OnX, OnWayland };

struct Session {
    const char* name;
    bool xDisplay;           // DISPLAY names weston's X server, or is unset
    const char* qpaPlatform; // QT_QPA_PLATFORM, nullptr: unset
    Lands lands;
};

class WaylandSession : public testing::TestWithParam<Session> {
  protected:
    void SetUp() override {
        if (!xsession::WestonServer::installed()) {
            GTEST_SKIP() << "weston is not installed: no compositor to run the game under";
        }
        compositor_ = std::make_unique<xsession::WestonServer>();
        workDir_ = compositor_->runtimeDirectory() + "/work";
        std::filesystem::create_directory(workDir_);
    }

    // Starts the game with the variables of a desktop's Wayland session (Plasma's, where Qt
    // would pick Wayland by itself) and those of `session`.
    std::unique_ptr<xsession::ChildProcess> startGame(const Session& session) {
        xsession::ChildOptions options;
        options.argv = {QUORVANE_BINARY};
        options.workingDirectory = workDir_;
        options.outputFile = logPath();
        options.environment = {
            "XDG_RUNTIME_DIR=" + compositor_->runtimeDirectory(),
            "WAYLAND_DISPLAY=" + compositor_->waylandDisplay(), "XDG_SESSION_TYPE=wayland",
            "XDG_CURRENT_DESKTOP=KDE",
            session.xDisplay ? "DISPLAY=" + compositor_->xDisplay() : "DISPLAY",
            session.qpaPlatform ? std::string("QT_QPA_PLATFORM=") + session.qpaPlatform
                                : "QT_QPA_PLATFORM",
            // The client's side of the Wayland protocol goes to the log: there the window
            // shows when it reaches the compositor as a Wayland surface. (Objects are written
            // name@id before libwayland 1.23, name#id since: the texts looked for hold neither.)
            "WAYLAND_DEBUG=1",
            std::string("LSAN_OPTIONS=suppressions=") + QUORVANE_LSAN_SUPPRESSIONS};
        return std::make_unique<xsession::ChildProcess>(options);
    }

    std::string logPath() const { return compositor_->runtimeDirectory() + "/game.log"; }
    std::string gameLog() const { return scratch::readBytes(logPath()); }

    // Polls the game's log for `text`, at most `timeout`.
    bool waitForLog(const std::string& text, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (gameLog().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    std::unique_ptr<xsession::WestonServer> compositor_;
    std::string workDir_;
};

TEST_P(WaylandSession, TheWindowGoesWhereThePlatformChoiceSends) {
    const Session& session = GetParam();
    xsession::XDisplay x(compositor_->xDisplay());
    auto game = startGame(session);
    const int pid = game->pid();
    const auto ofTheGame = [pid](const xsession::TopLevel& w) {
        return w.pid == pid && w.mapped && w.title == "Quorvane";
    };
    const std::string wayland = "set_title(\"Quorvane\")";

    if (session.lands == Lands::OnX) {
        const auto window = x.waitForWindow(ofTheGame, 10s);
        ASSERT_TRUE(window) << "no window titled Quorvane mapped on " << compositor_->xDisplay()
                            << "\n"
                            << gameLog();
        EXPECT_EQ(window->width, 491) << "the main window's client area";
        EXPECT_EQ(gameLog().find(wayland), std::string::npos) << "a Wayland surface as well";
        // Closed from the title bar as on any desktop: the game ends normally.
        x.requestClose(window->id);
    } else {
        ASSERT_TRUE(waitForLog(wayland, 10s)) << "no Wayland window titled Quorvane\n" << gameLog();
        // Its picture reaches the compositor. (Closed before that, Qt 6.4's Wayland client at
        // times hangs on exit; a player only closes a window once it is on the screen.)
        ASSERT_TRUE(waitForLog(".attach(wl_buffer", 10s)) << "nothing drawn\n" << gameLog();
        for (const xsession::TopLevel& w : x.topLevels()) {
            EXPECT_NE(w.pid, pid) << "a window of the game on the X display: " << w.title;
        }
        // Nothing else closes it on Wayland from outside: the game ends normally on SIGTERM.
        game->stop(5s);
    }
    ASSERT_TRUE(game->waitForExit(10s)) << "still running after the close\n" << gameLog();
    EXPECT_EQ(game->exitCode(), 0) << gameLog();
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, WaylandSession,
    testing::Values(Session{"DesktopWithXWayland", true, nullptr, Lands::OnX},
                    Session{"NoXDisplay", false, nullptr, Lands::OnWayland},
                    Session{"PlayerChoseWayland", true, "wayland", Lands::OnWayland},
                    Session{"PlayerChoseX11", true, "xcb", Lands::OnX}),
    [](const testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
