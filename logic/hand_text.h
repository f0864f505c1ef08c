// The texts that describe a complete hand.
#pragma once

#include "judgement.h"

#include <string>

namespace logic {

// The pair and the four melds of a four-melds success on one line, one space
// between groups; the pair stands before the first meld that begins at or above
// its value, e.g. "111 22 345 678 999".
std::string meldsText(const Judgement& result);

// "上がっています。", two line breaks, then meldsText, or pairsText for seven pairs.
std::string agariMessage(const Judgement& result);

} // namespace logic
