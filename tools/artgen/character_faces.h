// The characters suit: a kanji numeral in black brushwork above a red 萬.
#pragma once

class QPainter;

namespace artgen {

// Paints the design of value 1..9 in design pixels of a 30 x 38 tile.
void drawCharacters(QPainter& painter, int value);

} // namespace artgen
