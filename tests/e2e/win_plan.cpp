// Every complete hand of one suit, found by the game's own judgement, and the earliest of them
// that the known tiles of a deal allow.
#include "win_plan.h"

#include "logic/hand.h"
#include "logic/judgement.h"

namespace e2e {

namespace {

bool complete(const Counts& counts) {
    logic::Hand hand;
    int slot = 0;
    for (int v = 1; v <= 9; ++v) {
        for (int n = 0; n < counts[v]; ++n) {
            hand.hand[slot++] = v;
        }
        hand.tileCount[v] = counts[v];
    }
    return logic::判定(hand).agariFlag == 1;
}

void collect(Counts& counts, int value, int left, std::vector<Counts>& out) {
    if (value == 10) {
        if (left == 0 && complete(counts)) {
            out.push_back(counts);
        }
        return;
    }
    for (int n = 0; n <= 4 && n <= left; ++n) {
        counts[value] = n;
        collect(counts, value + 1, left - n, out);
    }
    counts[value] = 0;
}

const std::vector<Counts>& completeHands() {
    static const std::vector<Counts> hands = [] {
        std::vector<Counts> out;
        Counts counts{};
        collect(counts, 1, 14, out);
        return out;
    }();
    return hands;
}

} // namespace

std::optional<WinPlan> planWin(const std::vector<int>& held, const std::vector<int>& draws) {
    Counts seen{};
    for (const int v : held) {
        ++seen[v];
    }
    // A target is reached at the draw that brings in the last of its tiles: until then every
    // tile of it already drawn can be kept, since it holds fewer than fourteen.
    for (std::size_t k = 0; k < draws.size(); ++k) {
        ++seen[draws[k]];
        for (const Counts& hand : completeHands()) {
            bool within = true;
            for (int v = 1; v <= 9 && within; ++v) {
                within = hand[v] <= seen[v];
            }
            if (within) {
                return WinPlan{int(k) + 1, hand};
            }
        }
    }
    return std::nullopt;
}

int discardToward(const std::array<int, 14>& slots, const Counts& target) {
    Counts have{};
    for (const int v : slots) {
        ++have[v];
    }
    if (have[slots[0]] > target[slots[0]]) {
        return 0;
    }
    for (int slot = 1; slot < 14; ++slot) {
        if (have[slots[slot]] > target[slots[slot]]) {
            return slot;
        }
    }
    return 0;
}

} // namespace e2e
