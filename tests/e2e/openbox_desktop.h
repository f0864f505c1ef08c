// An X desktop of its own for a test: an Xvfb server with openbox managing its windows, as a
// player's session would have.
#pragma once

#include "child_process.h"
#include "xvfb_server.h"

#include <memory>
#include <string>

namespace xsession {

class OpenboxDesktop {
  public:
    // Starts the server and openbox with its own defaults (nothing of the caller's
    // configuration, no session manager) and waits until openbox manages the screen. Throws
    // std::runtime_error with openbox's log when it does not come up.
    OpenboxDesktop(int width, int height);
    ~OpenboxDesktop();
    OpenboxDesktop(const OpenboxDesktop&) = delete;
    OpenboxDesktop& operator=(const OpenboxDesktop&) = delete;

    const std::string& display() const { return server_.display(); }

  private:
    XvfbServer server_;
    std::string home_;
    std::unique_ptr<ChildProcess> windowManager_;
};

} // namespace xsession
