// The waits of the thirteen held tiles and the text of a wrong declaration.
#pragma once

#include "hand.h"
#include "judgement.h"

#include <string>

namespace logic {

// Tries every value 1..9 not already held four times as the fourteenth tile
// and gives " v" for each that completes the thirteen, ascending; "" for none.
// Leaves hand.hand[0] at the last value tried, hand.tileCount counting the
// thirteen alone, and result as the last try's 判定 left it.
std::string findWaits(Hand& hand, Judgement& result);

// "上がっていません。", two line breaks, then the waits or "ノーテンです。".
// Side effects those of findWaits.
std::string notAgariMessage(Hand& hand, Judgement& result);

} // namespace logic
