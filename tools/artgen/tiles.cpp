// Puts a suit's design on a blank face.
#include "tiles.h"

#include "bamboo_faces.h"
#include "character_faces.h"
#include "circle_faces.h"
#include "tile_frame.h"

#include <QPainter>

namespace artgen {

QString faceName(Suit suit, int value) {
    switch (suit) {
    case Suit::Characters:
        return QStringLiteral("mai%1").arg(value);
    case Suit::Circles:
        return QStringLiteral("pai%1").arg(value);
    case Suit::Bamboo:
        return QStringLiteral("sai%1").arg(value);
    }
    return {};
}

QImage tileFace(Suit suit, int value, int scale) {
    QImage image = blankFace(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The design never touches the outline or the grey edge.
    painter.setClipRect(faceArea(scale));
    painter.scale(scale, scale);
    switch (suit) {
    case Suit::Characters:
        drawCharacters(painter, value);
        break;
    case Suit::Circles:
        drawCircles(painter, value);
        break;
    case Suit::Bamboo:
        drawBamboo(painter, value);
        break;
    }
    return image;
}

} // namespace artgen
