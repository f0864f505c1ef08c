// Waits search and the message for a declaration on an incomplete hand.
#include "waits.h"

namespace logic {

std::string findWaits(Hand& hand, Judgement& result) {
    // The drawn tile is left out: the counts now cover the thirteen alone.
    --hand.tileCount[hand.hand[0]];

    char text[18];
    int length = 0;
    for (int i = 1; i <= 9; ++i) {
        // There is no fifth tile of a value held four times.
        if (hand.tileCount[i] == 4) {
            continue;
        }
        hand.hand[0] = i;
        ++hand.tileCount[i];
        判定(hand, result);
        --hand.tileCount[i];
        if (result.agariFlag == 1) {
            text[length++] = ' ';
            text[length++] = static_cast<char>('0' + i);
        }
    }
    return std::string(text, static_cast<std::size_t>(length));
}

std::string notAgariMessage(Hand& hand, Judgement& result) {
    const std::string waits = findWaits(hand, result);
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
