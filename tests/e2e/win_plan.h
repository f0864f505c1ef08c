// How to win a deal whose tiles are all known: the held thirteen and the draws in the order they
// come, as a player learns them by throwing each draw away once and dealing again with F5.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace e2e {

using Counts = std::array<int, 10>; // how many of each value 1..9; cell 0 unused

struct WinPlan {
    int draw = 0;  // the earliest draw, 1..23, at which the fourteen tiles can be complete
    Counts target; // the complete fourteen
};

// The plan for the deal; none only if `draws` leaves tiles of the wall unknown.
std::optional<WinPlan> planWin(const std::vector<int>& held, const std::vector<int>& draws);

// The slot to discard (0 for the drawn tile) so that the fourteen tiles `slots` (slot 0 the
// drawn tile) can still become `target`.
int discardToward(const std::array<int, 14>& slots, const Counts& target);

} // namespace e2e
