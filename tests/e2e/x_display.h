// A client connection to an X server: its top-level windows, screenshots and close requests, and
// what a window manager, where one runs, tells about the frames it puts around them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct xcb_connection_t;

namespace xsession {

struct TopLevel {
    std::uint32_t id = 0;
    std::string title; // _NET_WM_NAME, else WM_NAME
    int pid = 0;       // _NET_WM_PID, 0 when unset
    bool mapped = false;
    int x = 0, y = 0, width = 0, height = 0; // on the screen, inside the X border
    int border = 0;                          // the X border's width around that
};

// _NET_FRAME_EXTENTS: how far a window manager's frame reaches beyond the window on each side.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Pixels 0xRRGGBB, rows top to bottom.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

class XDisplay {
  public:
    using Clock = std::chrono::steady_clock;

    // Throws std::runtime_error when the server cannot be reached.
    explicit XDisplay(const std::string& display);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // The children of the root window, bottom to top, then the windows that a window manager
    // keeps in frames of its own (_NET_CLIENT_LIST, else those it marked with WM_STATE), where
    // one runs.
    std::vector<TopLevel> topLevels();
    // The sizes (width, height) of the pictures in the window's _NET_WM_ICON.
    std::vector<std::pair<int, int>> iconSizes(std::uint32_t id);

    // Polls until a top-level matches, at most `timeout`.
    std::optional<TopLevel> waitForWindow(const std::function<bool(const TopLevel&)>& match,
                                          std::chrono::milliseconds timeout);
    // Polls until the window is unmapped or destroyed; false on timeout.
    bool waitUntilGone(std::uint32_t id, std::chrono::milliseconds timeout);

    // The screen's pixels in the rectangle, as the server holds them.
    Screenshot grab(int x, int y, int width, int height);
    // The pixels of a window's own picture in the rectangle, in the window's coordinates: where
    // the screen has no pixels of its own to give (XWayland, whose windows the compositor
    // shows), and where nothing covers the window.
    Screenshot grabWindow(std::uint32_t window, int x, int y, int width, int height);

    // What a window manager's close button sends: WM_DELETE_WINDOW.
    void requestClose(std::uint32_t id);
    // Asks the window manager to move the window's outer frame to (x, y), as a pager does on the
    // user's behalf (_NET_MOVERESIZE_WINDOW).
    void requestMove(std::uint32_t id, int x, int y);

    // One window as it is now; nothing once it is destroyed.
    std::optional<TopLevel> describe(std::uint32_t id);

    // The window that has the keyboard focus; 0 for none, 1 for the window under the pointer.
    std::uint32_t inputFocus();
    // Gives the window the keyboard focus, as a window manager does when it is clicked.
    void requestFocus(std::uint32_t id);

    // Whether an EWMH window manager has announced itself (_NET_SUPPORTING_WM_CHECK).
    bool windowManagerRunning();
    // Whether the window manager takes a window on within `timeout`: a window of this
    // connection's own is mapped and must come to stand in a frame. It is destroyed again.
    bool windowManagerFrames(std::chrono::milliseconds timeout);
    // The child of the root that holds the window: the window manager's frame around it, or the
    // window itself when it has none; 0 once it is destroyed.
    std::uint32_t frameOf(std::uint32_t id);
    // The extents the window manager set on the window; nothing while it has set none.
    std::optional<FrameExtents> frameExtents(std::uint32_t id);

    // The mapping of a top-level window of process `pid`, with the moment it was read from the
    // event stream; nothing once `deadline` has passed. Map events are watched from the
    // construction of this object on.
    struct Mapped {
        std::uint32_t window = 0;
        Clock::time_point at;
    };
    std::optional<Mapped> waitForMapOf(int pid, Clock::time_point deadline);

  private:
    std::uint32_t atom(const char* name);
    std::string textProperty(std::uint32_t window, std::uint32_t property, std::uint32_t type);
    bool hasProperty(std::uint32_t window, std::uint32_t property);
    std::vector<std::uint32_t> childrenOf(std::uint32_t window);
    int pidOf(std::uint32_t window);
    std::vector<std::uint32_t> cardinals(std::uint32_t window, std::uint32_t property,
                                         std::uint32_t type);

    xcb_connection_t* connection_ = nullptr;
    std::map<std::string, std::uint32_t> atoms_;
    std::uint32_t root_ = 0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

} // namespace xsession
