// weston with its headless backend and --xwayland; it logs "xserver listening on display :N"
// as soon as the X display is open, and starts Xwayland on the first X client.
#include "weston_server.h"

#include "support/scratch_dir.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace xsession {

bool WestonServer::installed() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path == nullptr ? "" : path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string program = (folder.empty() ? "." : folder) + "/weston";
        if (access(program.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

WestonServer::WestonServer(std::chrono::milliseconds timeout, const std::string& outputDisplay) {
    // mkdtemp makes the directory 0700, as a runtime directory must be.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvane-weston-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a runtime directory");
    }
    runtimeDirectory_ = pattern;
    // weston binds XWayland's socket in the folder for X sockets but does not make it, as an X
    // server does; on a fresh system nothing may have made it yet.
    const char* const xSockets = "/tmp/.X11-unix";
    if (mkdir(xSockets, 01777) == 0) {
        chmod(xSockets, 01777); // past the umask: every user's X server puts its socket there
    }

    ChildOptions options;
    // The long backend name is the one that weston 10 knows, and later ones still accept it.
    options.argv = {
        "weston",
        outputDisplay.empty() ? "--backend=headless-backend.so" : "--backend=x11-backend.so",
        "--xwayland",
        "--socket=" + waylandDisplay_,
        "--no-config",
        "--width=1024",
        "--height=768"};
    // Nothing of the caller's session: weston would otherwise nest in it.
    options.environment = {"XDG_RUNTIME_DIR=" + runtimeDirectory_, "WAYLAND_DISPLAY",
                           "WAYLAND_SOCKET",
                           outputDisplay.empty() ? "DISPLAY" : "DISPLAY=" + outputDisplay};
    options.workingDirectory = runtimeDirectory_;
    options.outputFile = runtimeDirectory_ + "/weston.log";
    process_ = std::make_unique<ChildProcess>(options);

    const std::regex listening("xserver listening on display (:[0-9]+)");
    const std::string socket = runtimeDirectory_ + "/" + waylandDisplay_;
    const auto deadline = ChildProcess::Clock::now() + timeout;
    for (;;) {
        std::smatch found;
        const std::string text = log();
        if (std::regex_search(text, found, listening) && std::filesystem::exists(socket)) {
            xDisplay_ = found[1];
            return;
        }
        if (process_->waitForExit(std::chrono::milliseconds(20)) ||
            ChildProcess::Clock::now() >= deadline) {
            std::string why = process_->exited() ? "weston ended" : "weston named no X display";
            why += "; its log:\n";
            why += text;
            process_.reset();
            std::error_code ignored;
            std::filesystem::remove_all(runtimeDirectory_, ignored);
            throw std::runtime_error(why);
        }
    }
}

WestonServer::~WestonServer() {
    process_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDirectory_, ignored);
}

std::string WestonServer::log() const {
    return scratch::readBytes(runtimeDirectory_ + "/weston.log");
}

} // namespace xsession
