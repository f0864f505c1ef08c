// The judgement, worked on the counts of the fourteen tiles: a meld search by
// counts, and a table of its outcome for every hand that can be dealt.
#include "judgement.h"

#include <algorithm>
#include <cstdint>

namespace logic {

namespace {

// ---- The search itself -------------------------------------------------

// Room for every meld one try could ever record (a triplet and two runs at
// each value), so the search writes without bounds tests.
constexpr int kMeldRoom = 32;

struct Try {
    int found = 0;
    int melds[kMeldRoom]{};
};

// Takes the pair i out of the counts and looks for melds over values 1..9: at
// each value a triplet when three or more remain, then up to two runs that
// begin there. Which slot holds which tile never changes the outcome, so the
// counts stand in for the slots. `here` and `next` are what is left of v and
// v + 1 after the runs of lower values.
void tryPair(const std::array<int, 10>& tileCount, int i, Try& out) {
    // Two zero cells past 9, so no run begins at 8 or 9.
    int c[12];
    for (int v = 1; v <= 9; ++v) {
        c[v] = tileCount[v];
    }
    c[10] = c[11] = 0;
    c[i] -= 2;

    int found = 0;
    int here = c[1];
    int next = c[2];
    for (int v = 1; v <= 9; ++v) {
        const int triplet = here > 2 ? 1 : 0;
        here -= 3 * triplet;
        const int after = c[v + 2];
        // Never below 0, so counts that break the rules cannot drive `found` down.
        const int runs = std::max(0, std::min(std::min(here, next), std::min(after, 2)));
        // Written whether found or not; only the first `found` count.
        out.melds[found] = 111 * v;
        found += triplet;
        out.melds[found] = 111 * v + 12;
        out.melds[found + 1] = 111 * v + 12;
        found += runs;
        here = next - runs;
        next = after - runs;
    }
    out.found = found;
}

// Every value held exactly twice, as "vv ": four of a kind is not two pairs.
// Gives the number of such values.
int writePairsText(const std::array<int, 10>& tileCount, Judgement& result) {
    // Three spare cells: every value writes its three characters, and only
    // those of a pair are kept.
    char text[30];
    int length = 0;
    int pairs = 0;
    for (int i = 1; i <= 9; ++i) {
        const int pair = tileCount[i] == 2 ? 1 : 0;
        text[length] = text[length + 1] = static_cast<char>('0' + i);
        text[length + 2] = ' ';
        length += 3 * pair;
        pairs += pair;
    }
    result.pairsText.assign(text, static_cast<std::size_t>(length));
    return pairs;
}

// The whole judgement by counts: the lowest pair that leaves four melds, or
// else seven pairs. Melds of a failed try stay; the next try or a success
// overwrites them.
void judgeCounts(const std::array<int, 10>& count, Judgement& result) {
    result.agariFlag = 0;
    result.sevenPairsFlag = 0;

    Try attempt;
    for (int i = 1; i <= 9; ++i) {
        if (count[i] < 2) {
            continue;
        }
        tryPair(count, i, attempt);
        // The four melds of a hand use all twelve tiles; no try finds more.
        std::copy_n(attempt.melds, std::min(attempt.found, 4), result.melds.begin());
        if (attempt.found == 4) {
            result.agariFlag = 1;
            result.pairTile = i;
            return;
        }
    }

    if (writePairsText(count, result) == 7) {
        result.sevenPairsFlag = 1;
        result.agariFlag = 1;
    }
}

// ---- The outcome of every hand -----------------------------------------
//
// A deal never holds more than four of a value, which leaves 118,800 ways to
// hold fourteen tiles. For each the table keeps what judgeCounts writes:
//   bits  0..19  melds slot k in bits 5k..5k+4: 0 not written, else a meld id
//   bits 20..23  pairTile, 0 when not written
//   bit  24, 25  agariFlag, sevenPairsFlag
//   bit  26      pairsText rewritten

constexpr int kHands = 118800;
constexpr int kMaxCount = 4;
constexpr int kTiles = 14;

// Meld id 1..9 is the triplet of that value, 10..16 the run from value id - 9.
constexpr int kMeldCodes[17] = {0,   111, 222, 333, 444, 555, 666, 777, 888,
                                999, 123, 234, 345, 456, 567, 678, 789};

std::uint32_t meldId(int code) {
    const int v = code / 100;
    return static_cast<std::uint32_t>(code == 111 * v ? v : 9 + v);
}

// skip[v][left][n]: how many hands come before the first one that holds n of
// value v with `left` tiles still to place on values v..9, counting hands in
// ascending order of (count of 1, count of 2, ..., count of 9).
struct RankSteps {
    int skip[10][kTiles + 1][kMaxCount + 1] = {};

    constexpr RankSteps() {
        // ways[k][s]: how many ways k values can hold s tiles.
        int ways[10][kTiles + 1] = {};
        ways[0][0] = 1;
        for (int k = 1; k <= 9; ++k) {
            for (int s = 0; s <= kTiles; ++s) {
                for (int n = 0; n <= kMaxCount && n <= s; ++n) {
                    ways[k][s] += ways[k - 1][s - n];
                }
            }
        }
        for (int v = 1; v <= 9; ++v) {
            for (int left = 0; left <= kTiles; ++left) {
                for (int n = 1; n <= kMaxCount; ++n) {
                    const int before = left - (n - 1);
                    skip[v][left][n] =
                        skip[v][left][n - 1] + (before >= 0 ? ways[9 - v][before] : 0);
                }
            }
        }
    }
};

constexpr RankSteps kRank;

// The place of a hand in the table, or -1 for counts no deal can hold.
int rankOf(const std::array<int, 10>& count) {
    int left = kTiles;
    bool dealt = true;
    for (int v = 1; v <= 9; ++v) {
        dealt &= static_cast<unsigned>(count[v]) <= kMaxCount;
        left -= count[v];
    }
    if (!dealt || left != 0) {
        return -1;
    }
    int rank = 0;
    left = kTiles;
    for (int v = 1; v <= 9; ++v) {
        rank += kRank.skip[v][left][count[v]];
        left -= count[v];
    }
    return rank;
}

using Outcomes = std::array<std::uint32_t, kHands>;

void recordOutcome(const std::array<int, 10>& count, Outcomes& table) {
    // Values that judgeCounts never writes show what it left alone.
    Judgement r;
    r.pairTile = 0;
    r.melds = {0, 0, 0, 0};
    r.pairsText = "-";
    judgeCounts(count, r);

    std::uint32_t entry = 0;
    for (int k = 0; k < 4; ++k) {
        if (r.melds[k] != 0) {
            entry |= meldId(r.melds[k]) << (5 * k);
        }
    }
    entry |= static_cast<std::uint32_t>(r.pairTile) << 20;
    entry |= static_cast<std::uint32_t>(r.agariFlag) << 24;
    entry |= static_cast<std::uint32_t>(r.sevenPairsFlag) << 25;
    entry |= (r.pairsText != "-" ? 1u : 0u) << 26;
    table[static_cast<std::size_t>(rankOf(count))] = entry;
}

void fillOutcomes(std::array<int, 10>& count, int v, int left, Outcomes& table) {
    if (v == 10) {
        if (left == 0) {
            recordOutcome(count, table);
        }
        return;
    }
    for (int n = 0; n <= kMaxCount && n <= left; ++n) {
        count[v] = n;
        fillOutcomes(count, v + 1, left - n, table);
    }
    count[v] = 0;
}

// Built on the first judgement of the run, some tens of milliseconds.
const Outcomes& outcomes() {
    static const Outcomes* const table = [] {
        static Outcomes built{};
        std::array<int, 10> count{};
        fillOutcomes(count, 1, kTiles, built);
        return &built;
    }();
    return *table;
}

} // namespace

void prepareJudgement() { (void)outcomes(); }

void 判定(const Hand& hand, Judgement& result) {
    const auto& count = hand.tileCount;
    const int rank = rankOf(count);
    if (rank < 0) {
        // A fifth copy or the like: no deal holds it, so it is not in the table.
        judgeCounts(count, result);
        return;
    }

    const std::uint32_t entry = outcomes()[static_cast<std::size_t>(rank)];
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t id = (entry >> (5 * k)) & 31u;
        result.melds[k] = id != 0 ? kMeldCodes[id] : result.melds[k];
    }
    const int pair = static_cast<int>((entry >> 20) & 15u);
    result.pairTile = pair != 0 ? pair : result.pairTile;
    result.agariFlag = static_cast<int>((entry >> 24) & 1u);
    result.sevenPairsFlag = static_cast<int>((entry >> 25) & 1u);
    if ((entry >> 26) & 1u) {
        writePairsText(count, result);
    }
}

} // namespace logic
