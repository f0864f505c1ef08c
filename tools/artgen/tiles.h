// The 28 tile pictures: names and drawing.
#pragma once

#include <QImage>
#include <QString>

namespace artgen {

enum class Suit { Characters, Circles, Bamboo };

// File stem of a face: "mai1".."mai9", "pai1".."pai9", "sai1".."sai9".
QString faceName(Suit suit, int value);
inline const QString kBackName = QStringLiteral("paiura");

// The face of value 1..9, 30 x 38 design pixels times scale.
QImage tileFace(Suit suit, int value, int scale);

} // namespace artgen
