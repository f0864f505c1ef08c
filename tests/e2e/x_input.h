// Real X input through xdotool (XTEST): pointer clicks and keys to a focused window.
#pragma once

#include <cstdint>
#include <string>

namespace xsession {

class XInput {
  public:
    explicit XInput(std::string display) : display_(std::move(display)) {}

    // Moves the pointer to (x, y) on the screen and presses and releases `button` there.
    bool click(int x, int y, int button = 1);
    // Gives `window` the input focus and types `keys` ("F6", "ctrl+x", "Return").
    bool key(std::uint32_t window, const std::string& keys);
    // Gives `window` the input focus and presses `keys` down, to be released with keyUp: the X
    // server's auto-repeat runs meanwhile, as under a player's finger.
    bool keyDown(std::uint32_t window, const std::string& keys);
    // Releases keys still held down.
    bool keyUp(const std::string& keys);

  private:
    bool run(std::initializer_list<std::string> args);

    std::string display_;
};

} // namespace xsession
