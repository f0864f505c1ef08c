// Waits search and the message for a declaration on an incomplete hand.
#include "waits.h"

#include "judgement.h"

namespace logic {

std::string findWaits(const Hand& hand) {
    // Each value is tried in the drawn tile's place, on a copy: the counts of the thirteen
    // alone, and the value tried.
    Hand trial = hand;
    --trial.tileCount[hand.hand[0]];

    std::string text;
    for (int i = 1; i <= 9; ++i) {
        // There is no fifth tile of a value held four times.
        if (trial.tileCount[i] == 4) {
            continue;
        }
        trial.hand[0] = i;
        ++trial.tileCount[i];
        const bool complete = 判定(trial).complete();
        --trial.tileCount[i];
        if (complete) {
            text += ' ';
            text += static_cast<char>('0' + i);
        }
    }
    return text;
}

std::string notAgariMessage(const Hand& hand) {
    const std::string waits = findWaits(hand);
    std::string text = "上がっていません。\r\n\r\n";
    if (waits.empty()) {
        text += "ノーテンです。";
    } else {
        text += "待ち：";
        text += waits;
    }
    return text;
}

} // namespace logic
