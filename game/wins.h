// The ten won hands that clear a game, and the full-width count the button shows after each.
#pragma once

#include <string>

namespace game {

inline constexpr int kWinsToClear = 10;

// "１" .. "１０" for 1..kWinsToClear won hands; UTF-8.
const std::string& winsLabel(int wins);

} // namespace game
