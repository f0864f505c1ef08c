// The three icons, drawn on a 32-unit grid scaled to the size asked for.
#include "icon_art.h"

#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

const QColor& black() {
    return kIconPalette[0];
}
const QColor& silver() {
    return kIconPalette[7];
}
const QColor& grey() {
    return kIconPalette[8];
}
const QColor& yellow() {
    return kIconPalette[11];
}
const QColor& blue() {
    return kIconPalette[12];
}
const QColor& white() {
    return kIconPalette[15];
}

// Lines are given in grid units but never come out thinner than one device pixel (`pixel`, in
// grid units), or the small picture would lose its outlines.
QPen outline(qreal width, qreal pixel) {
    return QPen(black(), std::max(width, pixel), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawBulb(QPainter& painter, qreal pixel) {
    // Short rays above and beside the glass.
    QPen ray = outline(2.0, pixel);
    ray.setCapStyle(Qt::FlatCap);
    painter.setPen(ray);
    const QPointF centre(16.0, 13.5);
    for (const qreal degrees : {180.0, 225.0, 270.0, 315.0, 0.0}) {
        const qreal a = degrees * std::numbers::pi / 180.0;
        const QPointF dir(std::cos(a), std::sin(a));
        painter.drawLine(centre + dir * 9.5, centre + dir * 13.5);
    }

    // Glass: a round top narrowing to the neck.
    QPainterPath glass;
    glass.moveTo(12.5, 22.0);
    glass.cubicTo(12.5, 18.5, 8.0, 17.5, 8.0, 13.0);
    glass.cubicTo(8.0, 8.5, 11.5, 5.0, 16.0, 5.0);
    glass.cubicTo(20.5, 5.0, 24.0, 8.5, 24.0, 13.0);
    glass.cubicTo(24.0, 17.5, 19.5, 18.5, 19.5, 22.0);
    glass.closeSubpath();
    painter.setPen(outline(1.0, pixel));
    painter.setBrush(yellow());
    painter.drawPath(glass);

    // Shine.
    painter.setPen(Qt::NoPen);
    painter.setBrush(white());
    painter.drawEllipse(QRectF(11.0, 8.0, 3.0, 4.0));

    // Screw base in grey with dark threads, and the contact at the bottom.
    painter.setPen(outline(1.0, pixel));
    painter.setBrush(silver());
    painter.drawRect(QRectF(12.0, 22.0, 8.0, 6.0));
    painter.setPen(QPen(grey(), std::max(1.0, pixel)));
    painter.drawLine(QPointF(12.5, 24.0), QPointF(19.5, 24.0));
    painter.drawLine(QPointF(12.5, 26.0), QPointF(19.5, 26.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(black());
    painter.drawRect(QRectF(14.0, 28.0, 4.0, 2.0));
}

QPolygonF triangle(qreal dx, qreal dy) {
    return QPolygonF({{16.0 + dx, 2.0 + dy}, {30.0 + dx, 28.0 + dy}, {2.0 + dx, 28.0 + dy}});
}

void drawWarning(QPainter& painter, qreal pixel) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey());
    painter.drawPolygon(triangle(2.0, 2.0));
    painter.setPen(outline(1.0, pixel));
    painter.setBrush(yellow());
    painter.drawPolygon(triangle(0.0, 0.0));
    // Exclamation mark: a tapering bar and a dot, on even grid lines so that the 16-pixel
    // picture gets whole pixels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(black());
    painter.drawPolygon(QPolygonF({{14.0, 10.0}, {18.0, 10.0}, {17.0, 20.0}, {15.0, 20.0}}));
    painter.drawRect(QRectF(14.0, 22.0, 4.0, 4.0));
}

void drawInfo(QPainter& painter, qreal pixel) {
    // Balloon with its tail to the lower left, and a grey shadow.
    QPainterPath balloon;
    balloon.addEllipse(QRectF(2.0, 2.0, 27.0, 21.0));
    QPainterPath tail;
    tail.moveTo(8.0, 18.0);
    tail.lineTo(5.0, 29.0);
    tail.lineTo(15.0, 21.0);
    tail.closeSubpath();
    balloon = balloon.united(tail);
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey());
    painter.drawPath(balloon.translated(2.0, 2.0));
    painter.setPen(outline(1.0, pixel));
    painter.setBrush(white());
    painter.drawPath(balloon);
    // The letter i.
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue());
    painter.drawRect(QRectF(14.0, 5.0, 4.0, 3.0));
    painter.drawRect(QRectF(14.0, 10.0, 4.0, 9.0));
    painter.drawRect(QRectF(12.0, 10.0, 2.0, 2.0));
    painter.drawRect(QRectF(12.0, 17.0, 8.0, 2.0));
}

} // namespace

QString iconName(Icon icon) {
    switch (icon) {
    case Icon::Bulb:
        return QStringLiteral("bulb");
    case Icon::Warning:
        return QStringLiteral("warning");
    case Icon::Info:
        return QStringLiteral("info");
    }
    return {};
}

QImage drawIcon(Icon icon, int size, IconStyle style) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, style == IconStyle::TrueColour);
    painter.scale(size / 32.0, size / 32.0);
    switch (icon) {
    case Icon::Bulb:
        drawBulb(painter, 32.0 / size);
        break;
    case Icon::Warning:
        drawWarning(painter, 32.0 / size);
        break;
    case Icon::Info:
        drawInfo(painter, 32.0 / size);
        break;
    }
    return image;
}

} // namespace artgen
