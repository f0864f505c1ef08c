// Tile names as the game names them (game/design.h).
#include "tile_names.h"

#include "game/design.h"

namespace ui {

QString faceName(int tileSet, int value) {
    return QString::fromStdString(game::tileName(value, tileSet));
}

QString backName() {
    return QString::fromUtf8(game::kBackName);
}

} // namespace ui
