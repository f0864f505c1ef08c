// The bamboo suit: green sticks, some red; the one is a bird.
#include "bamboo_faces.h"

#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace artgen {

namespace {

struct Stick {
    qreal x;
    qreal y;
    qreal length;
    qreal angle; // degrees from upright, clockwise
    bool red;
};

// One stick, four design pixels wide with rounded ends: a light stripe, the body and a dark edge,
// with a knot at each end and in the middle. Centres on whole design pixels keep the edges sharp on
// the small tile; the knots are one device pixel thick, finer on the large tile.
void drawStick(QPainter& painter, const Stick& stick) {
    const QColor& light = stick.red ? QColor(255, 96, 96) : kLightGreen;
    const QColor& body = stick.red ? kRed : kGreen;
    const QColor& dark = stick.red ? kDarkRed : kDeepGreen;
    const qreal half = stick.length / 2.0;
    const qreal side = 2.0;
    const qreal knot = 1.0 / painter.transform().m11();

    QPainterPath shape;
    shape.addRoundedRect(QRectF(-side, -half, 2 * side, stick.length), 1.0, 1.0);
    const auto part = [&](const QRectF& band, const QColor& colour) {
        QPainterPath cut;
        cut.addRect(band);
        painter.setBrush(colour);
        painter.drawPath(shape.intersected(cut));
    };

    painter.save();
    painter.translate(stick.x, stick.y);
    painter.rotate(stick.angle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(shape);
    part(QRectF(-side + 1.0, -half, 1.0, stick.length), light);
    part(QRectF(side - 1.0, -half, 1.0, stick.length), dark);
    for (const qreal y : {-half, -knot / 2, half - knot}) {
        part(QRectF(-side, y, 2 * side, knot), dark);
    }
    painter.restore();
}

// The bird of the one: a green body with a fanned tail, red breast and crest, black eye.
void drawBird(QPainter& painter) {
    painter.setPen(Qt::NoPen);

    // Tail feathers fan out to the lower right, each with a red eye-spot.
    for (int i = 0; i < 3; ++i) {
        painter.save();
        painter.translate(16.5, 21.0);
        painter.rotate(-10.0 + 28.0 * i);
        painter.setBrush(kGreen);
        painter.drawEllipse(QRectF(1.0, -2.2, 9.4, 4.4));
        painter.setBrush(kRed);
        painter.drawEllipse(QPointF(8.3, 0.0), 1.4, 1.4);
        painter.restore();
    }

    // Body.
    painter.setBrush(kGreen);
    painter.drawEllipse(QRectF(6.0, 14.0, 14.0, 11.0));
    // Wing.
    QPainterPath wing;
    wing.moveTo(9.0, 18.0);
    wing.cubicTo(13.0, 15.5, 18.0, 17.0, 19.0, 21.5);
    wing.cubicTo(15.0, 23.0, 11.0, 22.0, 9.0, 18.0);
    painter.setBrush(kDeepGreen);
    painter.drawPath(wing);
    // Breast.
    painter.setBrush(kRed);
    painter.drawEllipse(QRectF(5.5, 16.5, 5.0, 6.5));
    // Head and neck.
    painter.setBrush(kGreen);
    painter.drawEllipse(QRectF(5.0, 7.0, 8.0, 8.0));
    painter.drawRect(QRectF(7.0, 12.0, 4.5, 4.0));
    // Crest.
    QPainterPath crest;
    crest.moveTo(8.0, 7.8);
    crest.lineTo(9.5, 3.0);
    crest.lineTo(11.0, 7.5);
    crest.lineTo(13.5, 4.5);
    crest.lineTo(12.5, 9.0);
    crest.closeSubpath();
    painter.setBrush(kRed);
    painter.drawPath(crest);
    // Beak.
    QPainterPath beak;
    beak.moveTo(5.6, 9.6);
    beak.lineTo(2.0, 11.6);
    beak.lineTo(5.8, 12.4);
    beak.closeSubpath();
    painter.setBrush(kInk);
    painter.drawPath(beak);
    // Eye.
    painter.setBrush(kFaceWhite);
    painter.drawEllipse(QPointF(8.3, 10.2), 1.5, 1.5);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(8.3, 10.2), 0.9, 0.9);
    // Legs.
    painter.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11.0, 24.5), QPointF(10.0, 30.0));
    painter.drawLine(QPointF(14.0, 24.5), QPointF(14.5, 30.0));
    painter.drawLine(QPointF(8.0, 30.5), QPointF(16.5, 30.5));
}

std::vector<Stick> layout(int value) {
    // Two rows of long sticks or three rows of short ones, centred on the face with its grey
    // edge (x = 15), columns 7 design pixels apart.
    constexpr qreal kLong = 13.0;
    constexpr qreal kShort = 9.0;
    constexpr qreal kTop = 10.5;
    constexpr qreal kBottom = 26.5;
    constexpr qreal kRow1 = 6.5;
    constexpr qreal kRow2 = 18.5;
    constexpr qreal kRow3 = 30.5;
    switch (value) {
    case 2:
        return {{15.0, kTop, kLong, 0, false}, {15.0, kBottom, kLong, 0, false}};
    case 3:
        return {{15.0, kTop, kLong, 0, true},
                {10.0, kBottom, kLong, 0, false},
                {20.0, kBottom, kLong, 0, false}};
    case 4:
        return {{10.0, kTop, kLong, 0, false},
                {20.0, kTop, kLong, 0, false},
                {10.0, kBottom, kLong, 0, false},
                {20.0, kBottom, kLong, 0, false}};
    case 5:
        return {{8.0, kTop, kLong, 0, false},
                {22.0, kTop, kLong, 0, false},
                {15.0, 18.5, kLong, 0, true},
                {8.0, kBottom, kLong, 0, false},
                {22.0, kBottom, kLong, 0, false}};
    case 6:
        return {{8.0, kTop, kLong, 0, false},     {15.0, kTop, kLong, 0, false},
                {22.0, kTop, kLong, 0, false},    {8.0, kBottom, kLong, 0, false},
                {15.0, kBottom, kLong, 0, false}, {22.0, kBottom, kLong, 0, false}};
    case 7:
        return {{15.0, kRow1, kShort, 0, true},  {8.0, kRow2, kShort, 0, false},
                {15.0, kRow2, kShort, 0, false}, {22.0, kRow2, kShort, 0, false},
                {8.0, kRow3, kShort, 0, false},  {15.0, kRow3, kShort, 0, false},
                {22.0, kRow3, kShort, 0, false}};
    case 8:
        // An M over a W: the slanted middle pairs set the eight apart from the six.
        return {{5.0, kTop, kLong, 0, false},      {11.5, kTop, kLong, 18, false},
                {18.5, kTop, kLong, -18, false},   {25.0, kTop, kLong, 0, false},
                {5.0, kBottom, kLong, 0, false},   {11.5, kBottom, kLong, -18, false},
                {18.5, kBottom, kLong, 18, false}, {25.0, kBottom, kLong, 0, false}};
    case 9:
        return {{8.0, kRow1, kShort, 0, false},  {15.0, kRow1, kShort, 0, true},
                {22.0, kRow1, kShort, 0, false}, {8.0, kRow2, kShort, 0, false},
                {15.0, kRow2, kShort, 0, true},  {22.0, kRow2, kShort, 0, false},
                {8.0, kRow3, kShort, 0, false},  {15.0, kRow3, kShort, 0, true},
                {22.0, kRow3, kShort, 0, false}};
    default:
        return {};
    }
}

} // namespace

void drawBamboo(QPainter& painter, int value) {
    if (value == 1) {
        drawBird(painter);
        return;
    }
    for (const Stick& stick : layout(value)) {
        drawStick(painter, stick);
    }
}

} // namespace artgen
