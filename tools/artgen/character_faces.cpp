// The characters suit: a kanji numeral in black brushwork above a red 萬.
#include "character_faces.h"

#include "palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace artgen {

namespace {

const QString kNumerals = QStringLiteral("一二三四五六七八九");
const QString kMan = QStringLiteral("萬");

// Outlines are taken at a large size and scaled down, so any size in design pixels works.
constexpr int kOutlineSize = 100;

QFont minchoFont() {
    QFont font;
    font.setFamilies({QStringLiteral("IPAMincho"), QStringLiteral("IPAmjMincho"),
                      QStringLiteral("IPAexMincho")});
    font.setPixelSize(kOutlineSize);
    return font;
}

// The glyph as an outline of `size` design pixels, its em square centred on `centre`: every
// numeral sits on the same square, so 一 stays a stroke in the middle instead of filling the box.
// `widen` stretches it sideways: the tile is taller than the square glyphs.
QPainterPath glyphPath(const QString& glyph, qreal size, QPointF centre, qreal widen) {
    const QFont font = minchoFont();
    QPainterPath path;
    path.addText(0, 0, font, glyph);
    const QRectF box = path.boundingRect();
    const QFontMetricsF metrics(font);
    const qreal emCentre = (metrics.descent() - metrics.ascent()) / 2.0;
    const qreal scale = size / kOutlineSize;
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(scale * widen, scale);
    place.translate(-box.center().x(), -emCentre);
    return place.map(path);
}

// Fill plus a thin stroke of the same ink: Mincho's hairlines would vanish at this size.
void ink(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal weight) {
    painter.setPen(QPen(colour, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(path);
}

} // namespace

void drawCharacters(QPainter& painter, int value) {
    // The numeral's square starts low enough that the tallest, 九, keeps white under the outline.
    ink(painter, glyphPath(kNumerals.mid(value - 1, 1), 15.0, {14.5, 10.75}, 1.25), kInk, 0.9);
    ink(painter, glyphPath(kMan, 19.0, {14.5, 26.5}, 1.1), kRed, 0.5);
}

} // namespace artgen
