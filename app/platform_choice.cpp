// Which window system the game asks Qt for when the player has not chosen one.
#include "platform_choice.h"

#include <cstdlib>

namespace app {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::string preferredPlatform(const SessionVariables& session) {
    // Qt itself reads an empty QT_QPA_PLATFORM as unset.
    if (!session.qpaPlatform.empty()) {
        return {};
    }
    if (!session.display.empty()) {
        // Wayland stays as a fallback for an X display that cannot be reached.
        return "xcb;wayland";
    }
    if (!session.waylandDisplay.empty()) {
        return "wayland";
    }
    return {};
}

void applyPreferredPlatform() {
    const std::string platform = preferredPlatform(
        {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")});
    if (!platform.empty()) {
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    }
}

} // namespace app
