// The X protocol through xcb: window tree, properties, GetImage and client messages.
#include "x_display.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <xcb/xcb.h>

namespace xsession {

namespace {

// Replies from xcb are allocated with malloc and belong to the caller, so this pointer type
// releases them with std::free when it leaves scope; a failed request gives a null reply, which
// callers test with `!reply`.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Wrapping each reply as soon as it arrives means every early return below still frees it.
template <typename T> Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

// The pause between rounds in the polling loops of windowManagerFrames, waitForWindow and
// waitUntilGone.
constexpr auto kPollStep = std::chrono::milliseconds(10);

} // namespace

XDisplay::XDisplay(const std::string& display) {
    int screenNumber = 0;
    // xcb_connect sets screenNumber from the display string, for example 1 for ":0.1". It returns
    // a connection object even when connecting fails, so failure is read from
    // xcb_connection_has_error, and that object must still be disconnected.
    connection_ = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        throw std::runtime_error("cannot connect to X display " + display);
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The setup lists the screens in order, so stepping screenNumber times reaches the requested
    // one: ":0.1" steps once.
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&it);
    }
    root_ = it.data->root;
    screenWidth_ = it.data->width_in_pixels;
    screenHeight_ = it.data->height_in_pixels;
    // With SUBSTRUCTURE_NOTIFY selected on the root, the server queues a MapNotify for every child
    // of the root that gets mapped. The flush sends the request at once, so map events are
    // recorded from here on for waitForMapOf.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

XDisplay::~XDisplay() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

// Each name is interned once per connection. A failed request is cached as XCB_ATOM_NONE and not
// retried. only_if_exists is 0, so the server creates atoms it does not know yet.
std::uint32_t XDisplay::atom(const char* name) {
    if (const auto known = atoms_.find(name); known != atoms_.end()) {
        return known->second;
    }
    auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    const std::uint32_t atom = reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
    atoms_[name] = atom;
    return atom;
}

std::string XDisplay::textProperty(std::uint32_t window, std::uint32_t property,
                                   std::uint32_t type) {
    // The length 1024 counts 32-bit units, so at most 4096 bytes are read and anything longer is
    // cut off. An absent property comes back with type NONE. A property of a type other than
    // `type` comes back with a zero-length value, so both cases give an empty string.
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) {
        return {};
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

std::vector<std::uint32_t> XDisplay::cardinals(std::uint32_t window, std::uint32_t property,
                                               std::uint32_t type) {
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr));
    // The type and format-32 checks make the uint32 cast below sound. The value length is in
    // bytes, so dividing by 4 gives the item count: 16 bytes give 4 values.
    if (!reply || reply->type != type || reply->format != 32) {
        return {};
    }
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

bool XDisplay::hasProperty(std::uint32_t window, std::uint32_t property) {
    // A length of 0 fetches no data, but the reply's type still tells whether the property exists,
    // because ANY matches every type.
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_ATOM_ANY, 0, 0),
        nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

std::vector<std::uint32_t> XDisplay::childrenOf(std::uint32_t window) {
    auto tree =
        owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree) {
        return {};
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return std::vector<std::uint32_t>(children,
                                      children + xcb_query_tree_children_length(tree.get()));
}

int XDisplay::pidOf(std::uint32_t window) {
    // Anything other than exactly one CARDINAL, an unset property included, gives 0.
    const std::vector<std::uint32_t> pid =
        cardinals(window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    return pid.size() == 1 ? int(pid[0]) : 0;
}

std::vector<TopLevel> XDisplay::topLevels() {
    // Events are only read by waitForMapOf; drop what piled up meanwhile.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        std::free(event);
    }
    std::vector<TopLevel> result;
    auto tree =
        owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) {
        return result;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (auto w = describe(children[i])) {
            result.push_back(*w);
        }
    }
    // Under a reparenting window manager, the managed clients sit inside frames and so are not
    // among the root's children above.
    std::vector<std::uint32_t> clients =
        cardinals(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (clients.empty()) {
        // A window manager that keeps no client list (weston's, for XWayland) still marks the
        // windows in its frames with WM_STATE.
        for (const TopLevel& frame : std::vector<TopLevel>(result)) {
            for (const std::uint32_t child : childrenOf(frame.id)) {
                if (hasProperty(child, atom("WM_STATE"))) {
                    clients.push_back(child);
                }
            }
        }
    }
    for (const std::uint32_t client : clients) {
        // A client that is itself a root child is already in the result; this check keeps each id
        // to one entry.
        const bool listed = std::any_of(result.begin(), result.end(),
                                        [client](const TopLevel& w) { return w.id == client; });
        if (!listed) {
            if (auto w = describe(client)) {
                result.push_back(*w);
            }
        }
    }
    return result;
}

std::optional<TopLevel> XDisplay::describe(std::uint32_t id) {
    TopLevel w;
    w.id = id;
    auto attributes = owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, id), nullptr));
    auto geometry =
        owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr));
    // A failure of either request is read as a window that is gone.
    if (!attributes || !geometry) {
        return std::nullopt; // destroyed meanwhile
    }
    // Where the window stands on the screen, whichever window holds it.
    auto onRoot = owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, id, root_, 0, 0), nullptr));
    if (!onRoot) {
        return std::nullopt;
    }
    // Only VIEWABLE counts, so a window mapped inside an unmapped parent is reported as not
    // mapped.
    w.mapped = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    w.border = geometry->border_width;
    // dst_x and dst_y give the root position of the window's inner origin; subtracting the border
    // width moves to the border's outer corner. With a border of 2 and an inner origin at (102,
    // 52), x and y become (100, 50).
    w.x = onRoot->dst_x - w.border;
    w.y = onRoot->dst_y - w.border;
    w.width = geometry->width;
    w.height = geometry->height;
    // An absent or empty UTF-8 name falls back to WM_NAME of any type.
    w.title = textProperty(id, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    if (w.title.empty()) {
        w.title = textProperty(id, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
    }
    w.pid = pidOf(id);
    return w;
}

bool XDisplay::windowManagerRunning() {
    // This is true once the root holds a WINDOW-typed value; the window it names is not examined.
    return !cardinals(root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
}

bool XDisplay::windowManagerFrames(std::chrono::milliseconds timeout) {
    // The probe is 1x1 with no border and no attributes. A window manager that redirects the
    // root's substructure intercepts the map and can reparent the probe; without one, the probe
    // maps directly and frameOf keeps returning the probe itself.
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(connection_, probe);
    xcb_flush(connection_);
    const auto deadline = Clock::now() + timeout;
    bool framed = false;
    while (!framed && Clock::now() < deadline) {
        std::this_thread::sleep_for(kPollStep);
        framed = frameOf(probe) != probe;
    }
    // The probe is destroyed whether or not a frame appeared, and the flush makes the server act
    // before the call returns.
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    return framed;
}

std::uint32_t XDisplay::frameOf(std::uint32_t id) {
    // Each step costs one round trip, walking up the parents until the parent is the root. A
    // parent of NONE means `id` is the root itself, which is returned unchanged.
    for (;;) {
        auto tree =
            owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, id), nullptr));
        if (!tree) {
            return 0;
        }
        if (tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) {
            return id;
        }
        id = tree->parent;
    }
}

std::optional<FrameExtents> XDisplay::frameExtents(std::uint32_t id) {
    const std::vector<std::uint32_t> e =
        cardinals(id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 4) {
        return std::nullopt;
    }
    // The values come in the order left, right, top, bottom, which is the order of the
    // FrameExtents fields.
    return FrameExtents{int(e[0]), int(e[1]), int(e[2]), int(e[3])};
}

std::vector<std::pair<int, int>> XDisplay::iconSizes(std::uint32_t id) {
    std::vector<std::pair<int, int>> sizes;
    // The length limit is 1<<20 32-bit units, so at most 4 MiB is read. A type other than CARDINAL
    // comes back with no data and yields no sizes.
    auto reply = owned(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, id, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1u << 20),
        nullptr));
    if (!reply || reply->format != 32) {
        return sizes;
    }
    // Width, height, then width x height pixels, for each picture in turn.
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const std::size_t count = std::size_t(xcb_get_property_value_length(reply.get())) / 4;
    // The condition `at + 2 <= count` keeps width and height readable; the pixels are skipped
    // without being read. With a 4x4 picture followed by a 2x2 one, count is 24: `at` goes 0, then
    // 18, then 24.
    for (std::size_t at = 0; at + 2 <= count;) {
        const std::size_t width = data[at];
        const std::size_t height = data[at + 1];
        sizes.emplace_back(int(width), int(height));
        at += 2 + width * height;
    }
    return sizes;
}

std::optional<TopLevel> XDisplay::waitForWindow(const std::function<bool(const TopLevel&)>& match,
                                                std::chrono::milliseconds timeout) {
    // The deadline is checked after each scan, so even a timeout of 0 scans once. The first match
    // in topLevels order is the one returned.
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        for (const TopLevel& w : topLevels()) {
            if (match(w)) {
                return w;
            }
        }
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollStep);
    }
}

bool XDisplay::waitUntilGone(std::uint32_t id, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        bool shown = false;
        // An absent window and an unmapped one both count as gone.
        for (const TopLevel& w : topLevels()) {
            shown = shown || (w.id == id && w.mapped);
        }
        if (!shown) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollStep);
    }
}

Screenshot XDisplay::grab(int x, int y, int width, int height) {
    return grabWindow(root_, x, y, width, height);
}

Screenshot XDisplay::grabWindow(std::uint32_t window, int x, int y, int width, int height) {
    Screenshot shot;
    // Z_PIXMAP with a plane mask of all ones asks for whole pixels. The coordinates and size are
    // narrowed to the 16-bit fields of the request.
    auto reply = owned(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x),
                      std::int16_t(y), std::uint16_t(width), std::uint16_t(height), ~0u),
        nullptr));
    // For a 10x2 rectangle, count is 20 and the data must be exactly 80 bytes.
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // A 24-bit screen keeps a pixel in 32 bits, blue in the lowest byte.
    if (!reply || reply->depth != 24 ||
        std::size_t(xcb_get_image_data_length(reply.get())) != count * 4) {
        throw std::runtime_error("unexpected screen format");
    }
    shot.width = width;
    shot.height = height;
    shot.pixels.resize(count);
    std::memcpy(shot.pixels.data(), xcb_get_image_data(reply.get()), count * 4);
    for (std::uint32_t& p : shot.pixels) {
        // Masking clears the padding byte, leaving the 0xRRGGBB form that Screenshot documents.
        p &= 0xFFFFFFu;
    }
    return shot;
}

std::uint32_t XDisplay::inputFocus() {
    auto reply =
        owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : 0;
}

void XDisplay::requestFocus(std::uint32_t id) {
    // The revert-to mode POINTER_ROOT decides where the focus goes if this window becomes
    // unviewable.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, id, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void XDisplay::requestClose(std::uint32_t id) {
    // For WM_PROTOCOLS with format 32, data32[0] names the protocol and data32[1] carries the
    // timestamp. With an empty event mask, the server delivers the event to the client that
    // created the destination window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, id, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

void XDisplay::requestMove(std::uint32_t id, int x, int y) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom("_NET_MOVERESIZE_WINDOW");
    // North-west gravity (the frame's corner), x and y given, sent by a pager.
    message.data.data32[0] = XCB_GRAVITY_NORTH_WEST | (1u << 8) | (1u << 9) | (2u << 12);
    message.data.data32[1] = std::uint32_t(x);
    message.data.data32[2] = std::uint32_t(y);
    // Root messages go with the redirect and notify masks, so that the client that selected
    // substructure redirect on the root receives it.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

std::optional<XDisplay::Mapped> XDisplay::waitForMapOf(int pid, Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(connection_);
    for (;;) {
        // Queued events are drained first without blocking. The mask 0x7F strips the sent-event
        // bit. Only maps of root children count, each timed as it is read. The event is freed
        // before pidOf, whose round trips may queue further events; those are handled on the next
        // pass. A map whose pid does not match is dropped.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const auto seen = Clock::now();
            std::uint32_t mapped = 0;
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (map->event == root_) {
                    mapped = map->window;
                }
            }
            std::free(event);
            if (mapped != 0 && pidOf(mapped) == pid) {
                return Mapped{mapped, seen};
            }
        }
        // Under 1 ms left truncates to 0 and ends the wait. The result of poll is not examined,
        // because the loop checks the deadline and the connection's error state again on the next
        // pass.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_) != 0) {
            return std::nullopt;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, int(left.count()));
    }
}

} // namespace xsession
