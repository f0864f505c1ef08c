// What a player calls each tile picture: the names a screen reader reads out.
#pragma once

#include <QString>

namespace ui {

// The face of value 1..9 in tile set 0 (characters, 一萬…九萬), 1 (circles, 一筒…九筒) or
// 2 (bamboo, 一索…九索).
QString faceName(int tileSet, int value);
// The back of a tile.
QString backName();

} // namespace ui
