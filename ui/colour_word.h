// Colour words 0x00BBGGRR (red in the low byte) and the ones the game uses.
#pragma once

#include <QColor>
#include <cstdint>

namespace ui {

using ColourWord = std::uint32_t;

inline constexpr ColourWord kDarkGreen = 0x8000;
inline constexpr ColourWord kDimGreen = 0xC000;
inline constexpr ColourWord kBrightGreen = 0xFF00;
inline constexpr ColourWord kOlive = 0xC0C0;
inline constexpr ColourWord kYellow = 0xFFFF;
inline constexpr ColourWord kTeal = 0x808000;
inline constexpr ColourWord kCyan = 0xFFFF00;

inline QColor toColor(ColourWord w) {
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}

inline ColourWord toColourWord(const QColor& c) {
    return ColourWord(c.red()) | (ColourWord(c.green()) << 8) | (ColourWord(c.blue()) << 16);
}

} // namespace ui
