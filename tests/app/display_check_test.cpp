// Where the game looks for a display before it starts Qt, and what a missing one decides.
#include "app/display_check.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace app {
namespace {

using Kind = DisplaySocket::Kind;

} // namespace

// Google Test finds this printer by argument-dependent lookup in namespace app, so a failing
// comparison shows a socket as kind, address and, for TCP only, port, e.g. "tcp:localhost:6010"
// rather than raw bytes.
void PrintTo(const DisplaySocket& s, std::ostream* out) {
    // Indexed by the enumerator's value, so this order must follow the order of Kind's
    // enumerators.
    const char* kinds[] = {"unix", "abstract", "tcp"};
    *out << kinds[static_cast<int>(s.kind)] << ":" << s.address;
    if (s.kind == Kind::Tcp) {
        *out << ":" << s.port;
    }
}

namespace {

// One session: its name for failure messages, the variables handed to displaySockets(), and the
// sockets it must give, in order, since the vectors are compared whole.
struct Row {
    const char* session = nullptr;
    DisplaySession variables;
    std::vector<DisplaySocket> sockets;
};

// A local X display gives two candidates for one path, the abstract-namespace socket first and
// then the file-system one, and the rows expect them in that order.
const DisplaySocket kX0Abstract{Kind::AbstractUnix, "/tmp/.X11-unix/X0", 0};
const DisplaySocket kX0{Kind::Unix, "/tmp/.X11-unix/X0", 0};

// Traced from the rows: "localhost:10.0" becomes TCP port 6010, "unix:0.1" drops the screen
// number, a runtime directory with no Wayland name gives "wayland-0", a Wayland name with no
// runtime directory gives nothing, and a path as the Wayland name is taken as it stands.
const Row kRows[] = {
    {"local X display, Wayland by libwayland's default name",
     {"xcb;wayland", ":0", "", "/run/user/1000", ""},
     {kX0Abstract, kX0, {Kind::Unix, "/run/user/1000/wayland-0", 0}}},
    {"screen number and unix host", {"xcb", "unix:0.1", "", "", ""}, {kX0Abstract, kX0}},
    {"X forwarded over ssh",
     {"xcb;wayland", "localhost:10.0", "", "", ""},
     {{Kind::Tcp, "localhost", 6010}}},
    {"X display and Wayland",
     {"xcb;wayland", ":1", "wayland-1", "/run/user/7", ""},
     {{Kind::AbstractUnix, "/tmp/.X11-unix/X1", 0},
      {Kind::Unix, "/tmp/.X11-unix/X1", 0},
      {Kind::Unix, "/run/user/7/wayland-1", 0}}},
    {"Wayland alone",
     {"wayland", "", "wayland-0", "/run/user/7", ""},
     {{Kind::Unix, "/run/user/7/wayland-0", 0}}},
    {"Wayland socket by path",
     {"wayland-egl", "", "/tmp/w/sock", "", ""},
     {{Kind::Unix, "/tmp/w/sock", 0}}},
    {"Wayland named but no runtime directory", {"wayland", "", "wayland-0", "", ""}, {}},
    {"Wayland chosen, libwayland's default name",
     {"wayland", "", "", "/run/user/7", ""},
     {{Kind::Unix, "/run/user/7/wayland-0", 0}}},
    {"nothing set: ssh without X forwarding", {"", "", "", "/run/user/7", ""}, {}},
    {"Qt's choice in a Wayland session",
     {"", "", "", "/run/user/7", "wayland"},
     {{Kind::Unix, "/run/user/7/wayland-0", 0}}},
    {"a display name that is no display", {"xcb", "nonsense", "", "", ""}, {}},
    {"a display number that is not one", {"xcb", ":x", "", "", ""}, {}},
};

// Every row must give a list, even an empty one: an empty list is a session where no display can
// be found, unlike an empty optional, which leaves the decision to Qt.
TEST(DisplayCheck, SocketsOfEachSession) {
    for (const Row& row : kRows) {
        const auto sockets = displaySockets(row.variables);
        ASSERT_TRUE(sockets.has_value()) << row.session;
        EXPECT_EQ(*sockets, row.sockets) << row.session;
    }
}

// For these platforms no list is made and displayReachable() answers true although the probe given
// never answers; one such platform among several, as in "xcb;offscreen", is enough.
TEST(DisplayCheck, PlatformsWithoutDisplayServerAreLeftToQt) {
    for (const char* platform : {"offscreen", "minimal", "vnc:size=800x600", "xcb;offscreen"}) {
        const DisplaySession session{platform, "", "", "", ""};
        EXPECT_FALSE(displaySockets(session).has_value()) << platform;
        EXPECT_TRUE(displayReachable(session, [](const DisplaySocket&) { return false; }))
            << platform;
    }
}

// The probe factory builds a probe that logs each socket tried and answers only for one address.
TEST(DisplayCheck, AnyOneSocketThatAnswersWillDo) {
    const DisplaySession session{"xcb;wayland", ":1", "wayland-1", "/run/user/7", ""};
    std::vector<DisplaySocket> tried;
    const auto only = [&tried](const std::string& address) {
        return [&tried, address](const DisplaySocket& s) {
            tried.push_back(s);
            return s.address == address;
        };
    };
    EXPECT_TRUE(displayReachable(session, only("/run/user/7/wayland-1")));
    // The Wayland socket comes after both X sockets of :1, so reaching it took three tries.
    EXPECT_EQ(tried.size(), 3U);
    EXPECT_FALSE(displayReachable(session, only("elsewhere")));
    // With xcb chosen but no display named there is nothing to try, so the answer is false.
    EXPECT_FALSE(displayReachable({"xcb", "", "", "", ""}, only("")));
}

// Only the option after the program's name counts, with one or two dashes for -platform; an
// unrelated option such as -reverse names nothing.
TEST(DisplayCheck, APlatformOrDisplayOnTheCommandLineIsQts) {
    const struct {
        std::vector<const char*> argv;
        bool named;
    } rows[] = {
        {{"quorvane"}, false},
        {{"quorvane", "-platform", "offscreen"}, true},
        {{"quorvane", "--platform", "vnc"}, true},
        {{"quorvane", "-display", ":1"}, true},
        {{"quorvane", "-reverse"}, false},
        {{"-platform"}, false}, // the program's own name is no option
    };
    for (const auto& row : rows) {
        EXPECT_EQ(displayNamedForQt(int(row.argv.size()), row.argv.data()), row.named)
            << testing::PrintToString(row.argv);
    }
}

// The kernel's table as /proc/net/unix gives it: only a socket bound to the very address and
// accepting connections counts; a client's end with the same path, or a bound socket that does
// not listen, is no server.
TEST(DisplayCheck, TableListsOnlyListeningSockets) {
    // Each line's path runs from after the inode to the end of the line, spaces included; a
    // leading @ marks the abstract namespace. The first socket has no path at all, and the lines
    // that count carry flags 00010000.
    const std::string table =
        "Num       RefCount Protocol Flags    Type St Inode Path\n"
        "0000000017ae04ab: 00000003 00000000 00000000 0001 03   312\n"
        "00000000e8bcc884: 00000002 00000000 00010000 0001 01 2011 @/tmp/.X11-unix/X0\n"
        "00000000e8bcc885: 00000003 00000000 00000000 0001 03 2012 /tmp/.X11-unix/X1\n"
        "00000000e8bcc886: 00000002 00000000 00000000 0001 07 2013 /tmp/.X11-unix/X2\n"
        "00000000e8bcc887: 00000002 00000000 00010000 0001 01 2014 /tmp/my display/X3\n"
        "00000000e8bcc888: 00000002 00000000 00010000 0001 01 2015 /run/user/7/wayland-0\n"
        "00000000e8bcc889: 00000002 00000000 00010000 0001 01 2016 /tmp/x /tmp/.X11-unix/X4\n"
        "00000000e8bcc88a: 00000002 00000000 00010000 0001 01 2017 /tmp/.X11-unix/X5";
    const struct {
        DisplaySocket socket;
        bool listed;
    } rows[] = {
        {kX0Abstract, true},
        {kX0, false}, // listed in the abstract namespace, not by path
        {{Kind::AbstractUnix, "/tmp/.X11-unix/X00", 0}, false},
        {{Kind::Unix, "/tmp/.X11-unix/X1", 0}, false}, // connected, not listening
        {{Kind::Unix, "/tmp/.X11-unix/X2", 0}, false}, // bound, not listening
        {{Kind::Unix, "/tmp/my display/X3", 0}, true},
        {{Kind::Unix, "/run/user/7/wayland-0", 0}, true},
        {{Kind::Unix, "/run/user/7/wayland", 0}, false},
        {{Kind::Unix, "/tmp/.X11-unix/X4", 0}, false}, // the end of another path
        {{Kind::Unix, "/tmp/x /tmp/.X11-unix/X4", 0}, true},
        {{Kind::Unix, "/tmp/.X11-unix/X5", 0}, true}, // the last line, without its newline
    };
    for (const auto& row : rows) {
        EXPECT_EQ(listedListening(table, row.socket), row.listed)
            << testing::PrintToString(row.socket);
    }
}

// The real probe against a listening socket of the test's own and against one that is gone.
TEST(DisplayCheck, RealSocketIsFoundAndADeadOneIsNot) {
    // mkdtemp() writes the made name over the X's in place, so dir names the real folder
    // afterwards.
    char dir[] = "/tmp/quorvane-display-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/wayland-9";
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // No terminator is copied: the zero-initialised address supplies it, and the path is far
    // shorter than sun_path.
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(fd, 1), 0);
    // These three variables point the real check at this socket alone: Wayland chosen, named
    // wayland-9, under the new folder.
    setenv("XDG_RUNTIME_DIR", dir, 1);
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    setenv("WAYLAND_DISPLAY", "wayland-9", 1);
    // With no arguments the session is read from the environment and each socket is probed for
    // real.
    EXPECT_TRUE(displayReachable());
    close(fd);
    unlink(path.c_str());
    // The listening socket is closed and its path removed, so nothing answers now.
    EXPECT_FALSE(displayReachable());
    rmdir(dir);
}

} // namespace
} // namespace app
