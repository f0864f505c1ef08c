// Score ring, total, rank, its tier and the clear message.
#include "score_history.h"

namespace game {

const std::array<std::string, kRankCount>& rankNames() {
    // Index 0 is the rank of any total under 100.
    static const std::array<std::string, kRankCount> names = {
        "\u3000\u3000", "十級", "九級", "八級", "七級", "六級", "五級",
        "四級",         "三級", "二級", "一級", "初段", "二段", "三段",
        "四段",         "五段", "六段", "七段", "八段", "九段", "名人",
    };
    return names;
}

void ScoreHistory::settleHistory(std::optional<int> pos,
                                 const std::array<std::optional<int>, logic::kHistorySize>& slots) {
    // A missing position reads as 0 and, like any value outside 1..10, falls back to slot 1.
    historyPos = pos.value_or(0);
    if (historyPos < 1 || historyPos > logic::kHistorySize) {
        historyPos = 1;
    }
    historyTotal = 0;
    for (int slot = 1; slot <= logic::kHistorySize; ++slot) {
        history[slot] = slots[slot - 1].value_or(0);
        historyTotal += history[slot];
    }
}

void ScoreHistory::recordScore(int score) {
    // The slot at historyPos holds the oldest score, so it is the one replaced; from slot 10 the
    // position wraps to 1. The total is left as it was until sumHistory runs.
    history[historyPos] = score;
    ++historyPos;
    if (historyPos == logic::kHistorySize + 1) {
        historyPos = 1;
    }
}

void ScoreHistory::sumHistory() {
    historyTotal = 0;
    for (int slot = 1; slot <= logic::kHistorySize; ++slot) {
        historyTotal += history[slot];
    }
}

int ScoreHistory::rankIndex() const {
    // A total of 1150 gives 11, 初段; 2500 would give 25, capped at 20, 名人.
    const int index = historyTotal / 100;
    return index > kRankCount - 1 ? kRankCount - 1 : index;
}

RankTier ScoreHistory::rankTier() const {
    const int rank = rankIndex();
    if (rank == kRankCount - 1) {
        return RankTier::Meijin;
    }
    return rank >= kFirstDanRank ? RankTier::Dan : RankTier::Kyu;
}

std::string ScoreHistory::clearMessage(int rank) const {
    static const std::string kCrLf = "\r\n";
    if (rank == kRankCount - 1) {
        return "おめでとうございます。" + kCrLf + "あなたは名人です。";
    }
    // What the next game must score to lift the total to the next rank's lower bound,
    // given that it replaces the oldest score.
    const int nextTarget = history[historyPos] + 100 * (rank + 1) - historyTotal;
    const std::string& name = rankNames().at(rank);
    if (nextTarget <= logic::kGameSeconds) { // no game scores more
        return "あなたは" + name + "です。" + kCrLf + "次回" + std::to_string(nextTarget) +
               "点でランクが" + kCrLf + "上がります。";
    }
    return "おめでとうございます。" + kCrLf + "あなたは" + name + "です。";
}

std::array<int, logic::kHistorySize> ScoreHistory::fillScoreRows() const {
    std::array<int, logic::kHistorySize> rows{};
    for (int k = 1; k <= logic::kHistorySize; ++k) {
        // Slot historyPos holds the oldest score, so with historyPos 4, k = 1 reads slot (4 + 10 -
        // 1 - 1) % 10 + 1 = 3, the newest, and k = 10 reads slot 4.
        rows[k - 1] =
            history[((historyPos + logic::kHistorySize - 1 - k) % logic::kHistorySize) + 1];
    }
    return rows;
}

} // namespace game
