// Texts of a complete hand: its melds and pair, or its seven pairs.
#include "hand_text.h"

namespace logic {

std::string meldsText(const Judgement& result) {
    std::string text;
    // Set to 0 once the pair has been written.
    int pair = result.pairTile;
    for (int k = 0; k < 4; ++k) {
        const std::string meld = std::to_string(result.melds[k]);
        if (pair != 0 && meld[0] - '0' >= pair) {
            const std::string digit = std::to_string(pair);
            text += digit;
            text += digit;
            text += ' ';
            pair = 0;
        }
        text += meld;
        if (pair != 0 || k < 3) {
            text += ' ';
        }
    }
    if (pair != 0) {
        const std::string digit = std::to_string(pair);
        text += digit;
        text += digit;
    }
    return text;
}

std::string agariMessage(const Judgement& result) {
    std::string text = "上がっています。\r\n\r\n";
    text += result.sevenPairsFlag == 0 ? meldsText(result) : result.pairsText;
    return text;
}

} // namespace logic
