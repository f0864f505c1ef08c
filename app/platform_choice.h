// Which window system the game asks Qt for when the player has not chosen one.
#pragma once

#include <string>

namespace app {

// The variables of the session that decide it; an unset variable is empty.
struct SessionVariables {
    std::string qpaPlatform;    // QT_QPA_PLATFORM
    std::string display;        // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
};

// The value for QT_QPA_PLATFORM, or empty to leave Qt's own choice. The player's own choice
// always stands. Otherwise X11 comes first wherever an X display is there, XWayland included:
// a Wayland client cannot place its windows, and the game centres its window and puts the
// game-over dialog at a fixed offset from it. Without an X display the game runs on Wayland.
std::string preferredPlatform(const SessionVariables& session);

// Reads the variables from the environment and sets QT_QPA_PLATFORM where the game prefers a
// platform. Call it before the QApplication is made.
void applyPreferredPlatform();

} // namespace app
