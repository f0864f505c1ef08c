// Xvfb and openbox, stopped in the reverse order.
#include "openbox_desktop.h"

#include "support/scratch_dir.h"
#include "x_display.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace xsession {

OpenboxDesktop::OpenboxDesktop(int width, int height) : server_(width, height) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-wm-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a home for openbox");
    }
    home_ = pattern;
    ChildOptions options;
    options.argv = {"openbox", "--sm-disable"};
    options.environment = {"DISPLAY=" + server_.display(), "HOME=" + home_,
                           "XDG_CONFIG_HOME=" + home_ + "/config",
                           "XDG_CACHE_HOME=" + home_ + "/cache"};
    options.outputFile = home_ + "/openbox.log";
    windowManager_ = std::make_unique<ChildProcess>(options);

    XDisplay x(server_.display());
    for (int tries = 0; tries < 500 && !x.windowManagerRunning() &&
                        !windowManager_->waitForExit(std::chrono::milliseconds(0));
         ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Openbox announces itself before its start is over, and a window mapped in that time is
    // never taken on: a window of the desktop's own is mapped, a fresh one each time and with
    // longer waits on a busy machine, until one stands in a frame. Only then may the windows of
    // the test come.
    bool framing = false;
    auto wait = std::chrono::milliseconds(100);
    for (int tries = 0; tries < 20 && !framing && x.windowManagerRunning(); ++tries) {
        framing = x.windowManagerFrames(wait);
        wait = std::min(2 * wait, std::chrono::milliseconds(1000));
    }
    if (!framing) {
        const std::string log = scratch::readBytes(home_ + "/openbox.log");
        windowManager_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
        throw std::runtime_error("openbox did not come up\n" + log);
    }
}

OpenboxDesktop::~OpenboxDesktop() {
    windowManager_->stop();
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

} // namespace xsession
