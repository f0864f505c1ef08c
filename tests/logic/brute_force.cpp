// Backtracking over triplets and runs at the lowest value still held.
#include "brute_force.h"

namespace reference {

bool splitsIntoMelds(Counts counts) {
    int v = 1;
    while (v <= 9 && counts[v] == 0) {
        ++v;
    }
    if (v > 9) {
        return true;
    }
    // The lowest tile left must start a triplet or a run.
    if (counts[v] >= 3) {
        Counts rest = counts;
        rest[v] -= 3;
        if (splitsIntoMelds(rest)) {
            return true;
        }
    }
    if (v <= 7 && counts[v + 1] > 0 && counts[v + 2] > 0) {
        Counts rest = counts;
        --rest[v];
        --rest[v + 1];
        --rest[v + 2];
        if (splitsIntoMelds(rest)) {
            return true;
        }
    }
    return false;
}

int lowestWorkingPair(const Counts& counts) {
    for (int p = 1; p <= 9; ++p) {
        if (counts[p] >= 2) {
            Counts rest = counts;
            rest[p] -= 2;
            if (splitsIntoMelds(rest)) {
                return p;
            }
        }
    }
    return 0;
}

bool isSevenPairs(const Counts& counts) {
    int pairs = 0;
    for (int v = 1; v <= 9; ++v) {
        if (counts[v] == 2) {
            ++pairs;
        }
    }
    return pairs == 7;
}

} // namespace reference
