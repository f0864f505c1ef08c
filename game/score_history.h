// The ring of the last ten game scores, their total, the 21 rank names and their tiers.
#pragma once

#include "logic/counts.h"

#include <array>
#include <optional>
#include <string>

namespace game {

inline constexpr int kRankCount = 21;
inline constexpr int kFirstDanRank = 11; // 初段

// The ranks fall into three tiers, which the rank label tells apart by its colour.
enum class RankTier {
    Kyu,    // no rank yet, and 十級 to 一級: the label takes the colour of the board's state
    Dan,    // 初段 to 九段: olive in every state
    Meijin, // 名人: yellow in every state
};

// rankNames(0..20), UTF-8; index 0 is two ideographic spaces, so the label looks empty.
const std::array<std::string, kRankCount>& rankNames();

struct ScoreHistory {
    // history[1..10]; cell 0 unused. Filled in place, never shifted.
    std::array<int, logic::kHistorySize + 1> history{};
    // The slot the next score goes into; it holds the oldest score.
    int historyPos = 1;
    int historyTotal = 0;

    // Makes the ring valid after the record file was read: empty slots become 0, a
    // position outside 1..10 becomes 1, and the total is summed.
    void settleHistory(std::optional<int> pos,
                       const std::array<std::optional<int>, logic::kHistorySize>& slots);
    // The oldest score is overwritten; the position moves on, from 10 back to 1.
    void recordScore(int score);
    void sumHistory();
    // The rank of the total: 100 points a rank, 名人 from 2000 up.
    int rankIndex() const;
    RankTier rankTier() const;
    // The text of the clear dialog for the rank just reached.
    std::string clearMessage(int rankIndex) const;
    // The ten scores, newest first (scoreRows(1) at index 0).
    std::array<int, logic::kHistorySize> fillScoreRows() const;
};

} // namespace game
