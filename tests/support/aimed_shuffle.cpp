// The aimed shuffle and the walls it aims at.
#include "aimed_shuffle.h"

#include <gtest/gtest.h>
#include <utility>

namespace testing_support {

void AimedShuffle::aim(Wall from, const Wall& to) {
    cells_.clear();
    for (int cell = 1; cell <= logic::kWallSize; ++cell) {
        int source = cell;
        // Cells before `cell` already hold their final tiles, so the search starts at `cell`;
        // running past the wall means `to` asks for a tile that `from` has no more of.
        while (source <= logic::kWallSize && from[source] != to[cell]) {
            ++source;
        }
        ASSERT_LE(source, logic::kWallSize) << "the wanted wall has other tiles than the wall";
        std::swap(from[cell], from[source]);
        // The shuffle's draws come in pairs, so each swap is recorded as two entries; a tile
        // already in place records `cell` twice.
        cells_.push_back(cell);
        cells_.push_back(source);
    }
}

double AimedShuffle::next() {
    if (cells_.empty()) {
        return 0.5;
    }
    const int cell = cells_.front();
    cells_.pop_front();
    // With 36 cells, cell 3 gives 2.5/36 ≈ 0.069.
    return (cell - 0.5) / logic::kWallSize; // the middle of the cell's share of [0, 1)
}

Wall wallDealing(const std::string& held, int drawn) {
    Wall wall{};
    // Four tiles of each value 1 to 9; index 0 is unused.
    std::array<int, 10> left{0, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    int i = 1;
    for (const char c : held) {
        wall[i++] = c - '0';
        --left[c - '0'];
    }
    // The drawn tile takes cell 14, right after the thirteen held ones.
    wall[i++] = drawn;
    --left[drawn];
    for (int v = 1; v <= 9; ++v) {
        while (left[v]-- > 0) {
            wall[i++] = v;
        }
    }
    return wall;
}

} // namespace testing_support
