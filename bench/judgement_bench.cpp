// Time of one judgement, over all 118,800 hands of fourteen in turn, and of one waits search,
// over all 93,600 hands of thirteen; in nanoseconds per call.
#include "logic/hand.h"
#include "logic/judgement.h"
#include "logic/waits.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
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

// One hand per iteration, taken in turn from the list, so the time shown is that of one call.
template <typename Call>
void eachHandInTurn(benchmark::State& state, const std::vector<Tiles>& hands, Call call) {
    logic::Hand h;
    std::size_t next = 0;
    for (auto _ : state) {
        h.hand = hands[next].hand;
        h.tileCount = hands[next].tileCount;
        call(h);
        next = next + 1 == hands.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Judgement(benchmark::State& state) {
    eachHandInTurn(state, allHands(14), [](const logic::Hand& h) {
        auto result = logic::判定(h);
        benchmark::DoNotOptimize(result);
    });
}
BENCHMARK(BM_Judgement)->Unit(benchmark::kNanosecond);

void BM_FindWaits(benchmark::State& state) {
    eachHandInTurn(state, allHands(13), [](const logic::Hand& h) {
        auto waits = logic::findWaits(h);
        benchmark::DoNotOptimize(waits);
    });
}
BENCHMARK(BM_FindWaits)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
