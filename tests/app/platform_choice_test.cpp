// The window system the game asks for in each kind of session.
#include "app/platform_choice.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace app {
namespace {

struct Row {
    const char* session = nullptr;
    SessionVariables variables;
    const char* platform = nullptr; // empty: Qt's own choice
};

// A player's own QT_QPA_PLATFORM always wins, so no choice is made. Otherwise a DISPLAY gives X11
// first with Wayland after it, even on a Wayland desktop, and Wayland alone comes only without a
// DISPLAY.
const Row kRows[] = {
    {"Wayland desktop with XWayland", {"", ":0", "wayland-0"}, "xcb;wayland"},
    {"X11 desktop", {"", ":0", ""}, "xcb;wayland"},
    {"Wayland desktop without XWayland", {"", "", "wayland-0"}, "wayland"},
    {"no display at all", {"", "", ""}, ""},
    {"player chose Wayland", {"wayland", ":0", "wayland-0"}, ""},
    {"player chose X11", {"xcb", "", "wayland-0"}, ""},
    {"player chose offscreen", {"offscreen", ":0", ""}, ""},
};

TEST(PlatformChoice, EachSession) {
    for (const Row& row : kRows) {
        EXPECT_EQ(preferredPlatform(row.variables), row.platform) << row.session;
    }
}

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
  public:
    // The old value is copied before setenv(), because the pointer getenv() gave may not survive a
    // change to the variable.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that was not set before is removed rather than left empty.
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the old value twice, the second time over whatever the first restore
    // left.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// "(unset)" keeps an unset variable apart from an empty one in failure messages.
std::string platformVariable() {
    const char* value = std::getenv("QT_QPA_PLATFORM");
    return value == nullptr ? "(unset)" : value;
}

// Each block restores its variables at its closing brace, in the reverse order of their
// declarations, so no block's environment leaks into the next or into other tests.
TEST(PlatformChoice, AppliedToTheEnvironmentOnlyWhereThePlayerChoseNone) {
    {
        ScopedVariable platform("QT_QPA_PLATFORM", nullptr);
        ScopedVariable display("DISPLAY", ":5");
        ScopedVariable wayland("WAYLAND_DISPLAY", "wayland-1");
        applyPreferredPlatform();
        EXPECT_EQ(platformVariable(), "xcb;wayland");
    }
    {
        ScopedVariable platform("QT_QPA_PLATFORM", nullptr);
        ScopedVariable display("DISPLAY", nullptr);
        ScopedVariable wayland("WAYLAND_DISPLAY", "wayland-1");
        applyPreferredPlatform();
        EXPECT_EQ(platformVariable(), "wayland");
    }
    {
        ScopedVariable platform("QT_QPA_PLATFORM", "wayland");
        ScopedVariable display("DISPLAY", ":5");
        applyPreferredPlatform();
        EXPECT_EQ(platformVariable(), "wayland");
    }
}

} // namespace
} // namespace app
