// Twips of the design to logical pixels, as the game measures them (game/design.h).
#pragma once

#include "game/design.h"

#include <QRect>

namespace ui {

using game::kTwipsPerPixel;
using game::twipsToPixels;

// A control's place and size given in twips.
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace ui
