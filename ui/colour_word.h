// The game's colour words (0x00BBGGRR, red in the low byte) as Qt colours.
#pragma once

#include "game/view.h"

#include <QColor>

namespace ui {

using game::ColourWord;
using game::kBrightGreen;
using game::kCyan;
using game::kDarkGreen;
using game::kDimGreen;
using game::kOlive;
using game::kTeal;
using game::kYellow;

inline QColor toColor(ColourWord w) {
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}

inline ColourWord toColourWord(const QColor& c) {
    return ColourWord(c.red()) | (ColourWord(c.green()) << 8) | (ColourWord(c.blue()) << 16);
}

} // namespace ui
