// The one source of randomness of the game: values uniformly in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace logic {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A fresh value, uniformly distributed in [0, 1).
    virtual double next() = 0;
};

// Production generator; tests seed it with a fixed number to pin a deal.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override {
        // Some standard libraries' generate_canonical can round up to 1.0, which would draw
        // past the end of the wall; keep the value below 1.
        const double r = std::generate_canonical<double, 53>(engine_);
        return r < 1.0 ? r : kBelowOne;
    }

  private:
    static constexpr double kBelowOne = 1.0 - 0x1p-53;
    std::mt19937_64 engine_;
};

// A seed that differs from run to run: taken once from the clock.
std::uint64_t seedFromClock();

} // namespace logic
