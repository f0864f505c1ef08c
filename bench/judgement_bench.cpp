// Speed of the judgement over all 118,800 hands of fourteen and of the waits
// search over all 93,600 hands of thirteen; items are hands.
#include "logic/hand.h"
#include "logic/judgement.h"
#include "logic/waits.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// What of a Hand the judgement reads; a whole Hand also carries the
// wall, which would make the list five times the size.
struct Tiles {
    std::array<int, 14> hand;
    std::array<int, 10> tileCount;
};

// Every hand of `total` tiles (0..4 of each value), sorted into slots 1..13 and
// slot 0 the way ソート leaves them, in a fixed random order; for thirteen,
// slot 0 is a lowest value still free and the counts include it.
std::vector<Tiles> allHands(int total) {
    std::vector<Tiles> out;
    std::array<int, 10> c{};
    auto emit = [&] {
        Tiles t{};
        int k = 0;
        int drawn = 0;
        for (int v = 1; v <= 9; ++v) {
            for (int n = 0; n < c[v]; ++n) {
                if (total == 14 && drawn == 0 && k == 13) {
                    drawn = v;
                } else {
                    t.hand[++k] = v;
                }
            }
        }
        if (total == 13) {
            drawn = 1;
            while (c[drawn] == 4) {
                ++drawn;
            }
        }
        t.hand[0] = drawn;
        for (int slot = 0; slot <= 13; ++slot) {
            ++t.tileCount[t.hand[slot]];
        }
        out.push_back(t);
    };
    // Odometer over the nine counts.
    auto fill = [&](auto&& self, int v, int left) -> void {
        if (v == 10) {
            if (left == 0) {
                emit();
            }
            return;
        }
        for (int n = 0; n <= 4 && n <= left; ++n) {
            c[v] = n;
            self(self, v + 1, left - n);
        }
        c[v] = 0;
    };
    fill(fill, 1, total);
    // A fixed shuffle, so that no call finds its neighbour's work still in cache.
    std::shuffle(out.begin(), out.end(), std::mt19937(20240601));
    return out;
}

void reportPerHand(benchmark::State& state, std::size_t hands) {
    const auto items =
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(hands);
    state.SetItemsProcessed(items);
    state.counters["per_hand"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Judgement(benchmark::State& state) {
    const auto hands = allHands(14);
    logic::Hand h;
    logic::Judgement result;
    // The first call of a run builds the judgement's table; keep it out.
    logic::判定(h, result);
    for (auto _ : state) {
        for (const auto& t : hands) {
            h.hand = t.hand;
            h.tileCount = t.tileCount;
            logic::判定(h, result);
            benchmark::DoNotOptimize(result);
        }
    }
    reportPerHand(state, hands.size());
}
BENCHMARK(BM_Judgement)->Unit(benchmark::kMillisecond);

void BM_FindWaits(benchmark::State& state) {
    const auto hands = allHands(13);
    logic::Hand h;
    logic::Judgement result;
    logic::判定(h, result);
    for (auto _ : state) {
        for (const auto& t : hands) {
            h.hand = t.hand;
            h.tileCount = t.tileCount;
            auto waits = logic::findWaits(h, result);
            benchmark::DoNotOptimize(waits);
        }
    }
    reportPerHand(state, hands.size());
}
BENCHMARK(BM_FindWaits)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
