// Tile names: the kanji numeral of the value, then the suit.
#include "tile_names.h"

namespace ui {

QString faceName(int tileSet, int value) {
    static const char16_t kNumerals[] = u"一二三四五六七八九";
    static const char16_t kSuits[] = u"萬筒索";
    return QString(QChar(kNumerals[value - 1])) + QChar(kSuits[tileSet]);
}

QString backName() {
    return QStringLiteral("裏");
}

} // namespace ui
