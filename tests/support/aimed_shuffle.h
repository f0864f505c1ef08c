// Randomness that tests steer: the game's own shuffle aimed at a wall that a test names.
#pragma once

#include "logic/hand.h"
#include "logic/random_source.h"

#include <array>
#include <deque>
#include <string>

namespace testing_support {

using Wall = std::array<int, logic::kWallSize + 1>; // cells 1..36, as in logic::Hand

// Steers the game's own shuffle to a wall that a test names. The shuffle swaps the two cells
// it draws, 36 times; once aimed, the next shuffle's draws bring the wanted tile into cell 1,
// then into cell 2, and so on. Unaimed, it draws one cell twice, so that the swap changes
// nothing and the deal deals the wall as it stands.
class AimedShuffle final : public logic::RandomSource {
  public:
    // The next shuffle turns the wall `from` into `to`, which holds the same tiles.
    void aim(Wall from, const Wall& to);
    double next() override;

  private:
    std::deque<int> cells_; // the cells the next draws give, in the order they are drawn
};

// The wall that deals these thirteen held tiles and this drawn tile, the remaining tiles
// following in value order. Digits, e.g. "1112345678999".
Wall wallDealing(const std::string& held, int drawn);

} // namespace testing_support
