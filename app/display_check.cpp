// Whether an X11 or Wayland display can be reached, by connecting to its socket.
#include "display_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The platform names of a QT_QPA_PLATFORM value such as "xcb;wayland" or "wayland:option".
std::vector<std::string> platformNames(const std::string& value) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t end = std::min(value.find(';', start), value.size());
        const std::string entry = value.substr(start, end - start);
        names.push_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return names;
}

bool isWayland(const std::string& name) {
    return name.rfind("wayland", 0) == 0; // wayland, wayland-egl, wayland-brcm
}

// An X display name: [host]:display[.screen], host "unix" or none for this machine's socket.
void addX11Sockets(const std::string& display, std::vector<DisplaySocket>& sockets) {
    if (display.empty()) {
        return;
    }
    if (display.front() == '/') {
        sockets.push_back({DisplaySocket::Kind::Unix, display, 0});
        return;
    }
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return;
    }
    const std::string host = display.substr(0, colon);
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
        number.size() > 5) {
        return;
    }
    const int n = std::stoi(number);
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        sockets.push_back({DisplaySocket::Kind::AbstractUnix, path, 0});
        sockets.push_back({DisplaySocket::Kind::Unix, path, 0});
    } else {
        sockets.push_back({DisplaySocket::Kind::Tcp, host, 6000 + n});
    }
}

// libwayland's rule: WAYLAND_DISPLAY, "wayland-0" when unset, under XDG_RUNTIME_DIR unless it
// is a path of its own.
void addWaylandSocket(const DisplaySession& session, std::vector<DisplaySocket>& sockets) {
    const std::string name = session.waylandDisplay.empty() ? "wayland-0" : session.waylandDisplay;
    if (name.front() == '/') {
        sockets.push_back({DisplaySocket::Kind::Unix, name, 0});
    } else if (!session.runtimeDir.empty()) {
        sockets.push_back({DisplaySocket::Kind::Unix, session.runtimeDir + "/" + name, 0});
    }
}

bool connectUnix(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return connected;
}

bool connectTcp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return false;
    }
    bool connected = false;
    for (const addrinfo* a = found; a != nullptr && !connected; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd >= 0) {
            connected = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
            close(fd);
        }
    }
    freeaddrinfo(found);
    return connected;
}

// Listed as listening, else a connection: the table lists the sockets of this network namespace
// alone, and a socket by path may live in another.
bool listeningUnix(const DisplaySocket& socket) {
    const int fd = open("/proc/net/unix", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        std::string table;
        char chunk[16384];
        ssize_t got = 0;
        while ((got = read(fd, chunk, sizeof chunk)) > 0) {
            table.append(chunk, static_cast<std::size_t>(got));
        }
        close(fd);
        if (listedListening(table, socket)) {
            return true;
        }
    }
    return connectUnix(socket.address, socket.kind == DisplaySocket::Kind::AbstractUnix);
}

bool connects(const DisplaySocket& socket) {
    switch (socket.kind) {
    case DisplaySocket::Kind::Unix:
    case DisplaySocket::Kind::AbstractUnix:
        return listeningUnix(socket);
    case DisplaySocket::Kind::Tcp:
        return connectTcp(socket.address, socket.port);
    }
    return false;
}

} // namespace

std::optional<std::vector<DisplaySocket>> displaySockets(const DisplaySession& session) {
    bool x11 = false;
    bool wayland = false;
    if (session.qpaPlatform.empty()) {
        // Qt's own choice: X11, or Wayland first in a Wayland session. Either will do.
        x11 = true;
        wayland = !session.waylandDisplay.empty() || session.sessionType == "wayland";
    } else {
        for (const std::string& name : platformNames(session.qpaPlatform)) {
            if (name == "xcb") {
                x11 = true;
            } else if (isWayland(name)) {
                wayland = true;
            } else {
                return std::nullopt; // a platform of Qt's that needs no display server
            }
        }
    }
    std::vector<DisplaySocket> sockets;
    if (x11) {
        addX11Sockets(session.display, sockets);
    }
    if (wayland) {
        addWaylandSocket(session, sockets);
    }
    return sockets;
}

bool displayReachable(const DisplaySession& session, const SocketProbe& connects) {
    const auto sockets = displaySockets(session);
    if (!sockets) {
        return true;
    }
    for (const DisplaySocket& socket : *sockets) {
        if (connects(socket)) {
            return true;
        }
    }
    return false;
}

bool listedListening(std::string_view table, const DisplaySocket& socket) {
    constexpr unsigned long kAcceptsConnections = 0x10000; // __SO_ACCEPTCON in Flags
    // The table names an abstract socket with '@' in place of its leading zero byte.
    const std::string wanted =
        socket.kind == DisplaySocket::Kind::AbstractUnix ? "@" + socket.address : socket.address;
    // A desktop has hundreds of sockets: only a line that ends in the address is read closely.
    std::size_t end = table.find('\n'); // past the heading
    while (end < table.size()) {
        const std::size_t start = end + 1;
        end = std::min(table.find('\n', start), table.size());
        const std::string_view line = table.substr(start, end - start);
        if (line.size() <= wanted.size() || line.substr(line.size() - wanted.size()) != wanted) {
            continue;
        }
        // Num RefCount Protocol Flags Type St Inode Path; the path may hold spaces.
        const std::string candidate(line);
        unsigned long flags = 0;
        int pathAt = -1;
        std::sscanf(candidate.c_str(), "%*s %*s %*s %lx %*s %*s %*s %n", &flags, &pathAt);
        const bool listening = (flags & kAcceptsConnections) != 0;
        if (pathAt >= 0 && candidate.compare(std::size_t(pathAt), std::string::npos, wanted) == 0 &&
            listening) {
            return true;
        }
    }
    return false;
}

bool displayNamedForQt(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

bool displayReachable() {
    return displayReachable({variable("QT_QPA_PLATFORM"), variable("DISPLAY"),
                             variable("WAYLAND_DISPLAY"), variable("XDG_RUNTIME_DIR"),
                             variable("XDG_SESSION_TYPE")},
                            connects);
}

} // namespace app
