// The waits of the thirteen held tiles and the text of a wrong declaration.
#pragma once

#include "hand.h"

#include <string>

namespace logic {

// Tries every value 1..9 not already held four times as the fourteenth tile
// and gives " v" for each that completes the thirteen, ascending; "" for none.
// The drawn tile plays no part.
std::string findWaits(const Hand& hand);

// "上がっていません。", two line breaks, then the waits or "ノーテンです。".
std::string notAgariMessage(const Hand& hand);

} // namespace logic
