// An Xvfb server of its own on a free display, stopped with this object.
#pragma once

#include "child_process.h"

#include <chrono>
#include <memory>
#include <string>

namespace xsession {

class XvfbServer {
  public:
    // One screen of width x height at 24 bits. Throws std::runtime_error when Xvfb does not
    // come up within `timeout`.
    XvfbServer(int width, int height,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }
    // Kills the server at once, as when a desktop session crashes; returns once it is gone.
    void kill();

  private:
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
};

} // namespace xsession
