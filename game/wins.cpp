// The full-width counts of won hands.
#include "wins.h"

#include <array>

namespace game {

const std::string& winsLabel(int wins) {
    static const std::array<std::string, kWinsToClear + 1> kFullWidth = {
        "", "１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};
    return kFullWidth.at(wins);
}

} // namespace game
