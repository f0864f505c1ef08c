// Each call is one xdotool run, bounded so that a stuck tool cannot hang the caller.
#include "x_input.h"

#include "child_process.h"

#include <chrono>

namespace xsession {

bool XInput::run(std::initializer_list<std::string> args) {
    ChildOptions options;
    options.argv = {"xdotool"};
    options.argv.insert(options.argv.end(), args);
    options.environment = {"DISPLAY=" + display_};
    return runProgram(options, std::chrono::milliseconds(5000)) == 0;
}

bool XInput::click(int x, int y, int button) {
    // No --sync: it waits forever when the pointer is already there. The server takes the
    // motion and the button in the order they were sent.
    return run(
        {"mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

bool XInput::key(std::uint32_t window, const std::string& keys) {
    return run({"windowfocus", "--sync", std::to_string(window), "key", "--clearmodifiers", keys});
}

bool XInput::keyDown(std::uint32_t window, const std::string& keys) {
    return run({"windowfocus", "--sync", std::to_string(window), "keydown", keys});
}

bool XInput::keyUp(const std::string& keys) {
    return run({"keyup", "--clearmodifiers", keys});
}

} // namespace xsession
