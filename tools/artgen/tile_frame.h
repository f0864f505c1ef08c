// The frame of a tile face and the tile back, at 1 or 2 device pixels per design pixel.
#pragma once

#include <QImage>
#include <QRect>

namespace artgen {

inline constexpr int kTileWidth = 30;
inline constexpr int kTileHeight = 38;

// Outline, white face with its dither, and the grey edge along the bottom and the right.
QImage blankFace(int scale);

// The room on a face inside the outline and the grey edge, in device pixels.
QRect faceArea(int scale);

// Amber back with its outline and the lighter and darker columns.
QImage tileBack(int scale);

} // namespace artgen
