// Hands written as digit strings in tests: "11123456789999" is thirteen held
// tiles (slots 1..13) followed by the drawn tile (slot 0).
#pragma once

#include "logic/hand.h"

#include <stdexcept>
#include <string_view>

namespace testing_support {

// Fills the fourteen slots and counts them, as ソート would leave the counts.
inline logic::Hand handFromDigits(std::string_view digits) {
    if (digits.size() != 14) {
        throw std::invalid_argument("a hand is fourteen digits");
    }
    logic::Hand h;
    for (int k = 1; k <= 13; ++k) {
        h.hand[k] = digits.at(k - 1) - '0';
    }
    h.hand[0] = digits.at(13) - '0';
    for (int k = 0; k <= 13; ++k) {
        ++h.tileCount.at(h.hand[k]);
    }
    return h;
}

} // namespace testing_support
