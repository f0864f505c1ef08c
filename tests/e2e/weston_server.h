// A headless weston compositor of its own, with XWayland, stopped with this object: the
// Wayland session of a desktop such as Plasma, without a screen.
#pragma once

#include "child_process.h"

#include <chrono>
#include <memory>
#include <string>

namespace xsession {

class WestonServer {
  public:
    // Whether a weston program is on the PATH.
    static bool installed();

    // Starts weston with a private runtime directory and waits until it names the X display it
    // serves. Throws std::runtime_error with weston's log when it does not come up in `timeout`.
    // Headless, it has no keyboard; on `outputDisplay`, an X server of the test's own, its
    // screen is a window there and it takes that server's keyboard and pointer as its own.
    explicit WestonServer(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000),
                          const std::string& outputDisplay = {});
    ~WestonServer();
    WestonServer(const WestonServer&) = delete;
    WestonServer& operator=(const WestonServer&) = delete;

    // XDG_RUNTIME_DIR of the session, mode 0700; the Wayland socket lies in it.
    const std::string& runtimeDirectory() const { return runtimeDirectory_; }
    // WAYLAND_DISPLAY, the socket's name within the runtime directory.
    const std::string& waylandDisplay() const { return waylandDisplay_; }
    // DISPLAY of the X server that weston starts for the first X client (":N").
    const std::string& xDisplay() const { return xDisplay_; }
    // What weston wrote so far.
    std::string log() const;

  private:
    std::string runtimeDirectory_;
    std::string waylandDisplay_ = "quorvane-test";
    std::string xDisplay_;
    std::unique_ptr<ChildProcess> process_;
};

} // namespace xsession
