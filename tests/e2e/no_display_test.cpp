// The built game started where no display can be opened: one line, status 1, no core, and the
// record and the runtime directory as they were.
#include "child_process.h"
#include "support/scratch_dir.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

struct Row {
    const char* session = nullptr;
    std::vector<std::string> environment; // over DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM unset
};

// No server listens on display 93 here, nor on a Wayland socket in the fresh runtime directory.
const Row kRows[] = {
    {"ssh without X forwarding", {}},
    {"X display that is gone", {"DISPLAY=:93"}},
    {"X forwarding that is gone", {"DISPLAY=localhost:93.0"}},
    {"Wayland socket that is gone", {"WAYLAND_DISPLAY=wayland-93"}},
    {"both gone", {"DISPLAY=:93", "WAYLAND_DISPLAY=wayland-93", "XDG_SESSION_TYPE=wayland"}},
    {"X11 chosen by the player, none there", {"QT_QPA_PLATFORM=xcb"}},
    {"Wayland chosen by the player, none there", {"QT_QPA_PLATFORM=wayland"}},
};

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(NoDisplay, OneLineStatusOneRecordUntouched) {
    // A crash would leave a core where the system puts them.
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = core.rlim_max;
    setrlimit(RLIMIT_CORE, &core);
    const std::string record = "3\r\n120\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n";
    for (const Row& row : kRows) {
        scratch::ScratchDir work;
        scratch::ScratchDir runtime;
        std::ofstream(work.file("rok.ema"), std::ios::binary) << record;
        xsession::ChildOptions options;
        options.argv = {QUORVANE_BINARY};
        options.environment = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                               "XDG_RUNTIME_DIR=" + runtime.path().string()};
        options.environment.insert(options.environment.end(), row.environment.begin(),
                                   row.environment.end());
        options.workingDirectory = work.path().string();
        const std::string output =
            runtime.path().string() + "/../quorvane-output-" + runtime.path().filename().string();
        options.outputFile = output;
        const int status = xsession::runProgram(options, std::chrono::seconds(20));
        EXPECT_EQ(status, 1) << row.session << " (134 is an abort)";
        EXPECT_EQ(contents(output),
                  "quorvane: no display to open the window on: start it from a desktop session\n")
            << row.session;
        std::remove(output.c_str());
        EXPECT_EQ(contents(work.file("rok.ema")), record) << row.session;
        EXPECT_EQ(work.names(), std::set<std::string>{"rok.ema"}) << row.session << ": no core";
        EXPECT_TRUE(runtime.names().empty()) << row.session << ": no lock taken";
    }
}

} // namespace
