// Whether the window system the game will ask Qt for can be reached at all, checked before Qt is
// started: without a display Qt gives up with an abort and a core dump instead of a word.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The session as the check sees it; an unset variable is empty.
struct DisplaySession {
    std::string qpaPlatform;    // QT_QPA_PLATFORM, after the game's own preference
    std::string display;        // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string runtimeDir;     // XDG_RUNTIME_DIR
    std::string sessionType;    // XDG_SESSION_TYPE
};

// A place a display server listens on.
struct DisplaySocket {
    enum class Kind { Unix, AbstractUnix, Tcp };
    Kind kind = Kind::Unix;
    std::string address; // a socket path, or a host name for Tcp
    int port = 0;        // Tcp only

    bool operator==(const DisplaySocket&) const = default;
};

// The sockets any one of which opens a window; none when no display is named at all. No value
// when the platform is one that needs no display server (offscreen, minimal, ...), which the
// check then leaves to Qt.
std::optional<std::vector<DisplaySocket>> displaySockets(const DisplaySession& session);

// True when a socket of `sockets` takes a connection.
using SocketProbe = std::function<bool(const DisplaySocket&)>;
bool displayReachable(const DisplaySession& session, const SocketProbe& connects);

// Whether the kernel's table of Unix sockets (the text of /proc/net/unix) lists one listening on
// the socket's address. The check asks this first: a display server sees a probe's connection
// as a client, and its next client, Qt's own, waits for the server to finish with it.
bool listedListening(std::string_view table, const DisplaySocket& socket);

// Whether the command line names a platform or a display (-platform, -display), which Qt then
// opens as it is told: the check leaves those to Qt.
bool displayNamedForQt(int argc, const char* const* argv);

// The check for this process: its environment, real sockets.
bool displayReachable();

// What the game says when it has no display, as one line.
inline constexpr const char* kNoDisplayMessage =
    "quorvane: no display to open the window on: start it from a desktop session";

} // namespace app
