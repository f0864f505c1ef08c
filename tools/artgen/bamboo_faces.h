// The bamboo suit: green sticks, some red; the one a bird.
#pragma once

class QPainter;

namespace artgen {

// Paints the design of value 1..9 in design pixels of a 30 x 38 tile.
void drawBamboo(QPainter& painter, int value);

} // namespace artgen
