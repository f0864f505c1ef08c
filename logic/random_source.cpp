// Clock seeding for the shuffle's generator.
#include "random_source.h"

#include <chrono>

namespace logic {

std::uint64_t seedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace logic
