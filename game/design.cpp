// The design's texts that are made up of parts: the version line and the tiles' names.
#include "design.h"

#include "logic/counts.h"

#include <array>

#ifndef QUORVANE_VERSION
#error "QUORVANE_VERSION names the project's version (game/CMakeLists.txt)"
#endif

namespace game {

// The text comes from the build's QUORVANE_VERSION, and the #error above stops any build that does
// not define it.
const char* projectVersion() {
    return QUORVANE_VERSION;
}

std::string versionLine(std::string_view version) {
    return "Quorvane  Version " + std::string(version);
}

std::string versionLine() {
    return versionLine(projectVersion());
}

std::string tileName(int value, int tileSet) {
    static constexpr std::array<const char*, 9> kNumerals = {"一", "二", "三", "四", "五",
                                                             "六", "七", "八", "九"};
    static constexpr std::array<const char*, logic::kTileSets> kSuits = {"萬", "筒", "索"};
    // Checked before indexing, so a value of 0 or 10, or a negative set, gives an empty name
    // instead of a read outside the arrays.
    if (value < 1 || value > static_cast<int>(kNumerals.size()) || tileSet < 0 ||
        tileSet >= static_cast<int>(kSuits.size())) {
        return {};
    }
    // Value 3 in set 1 takes kNumerals[2] and kSuits[1], giving "三筒".
    return std::string(kNumerals[value - 1]) + kSuits[tileSet];
}

} // namespace game
