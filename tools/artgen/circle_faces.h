// The circles suit: dots in dark grey and red; the one a large disc of rings.
#pragma once

class QPainter;

namespace artgen {

// Paints the design of value 1..9 in design pixels of a 30 x 38 tile.
void drawCircles(QPainter& painter, int value);

} // namespace artgen
