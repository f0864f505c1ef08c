// The circles suit: dots in dark grey and red; the one is a large ringed disc.
#include "circle_faces.h"

#include "palette.h"

#include <QPainter>
#include <vector>

namespace artgen {

namespace {

// Draws the circles suit in design pixels. Value 1 gets nine concentric discs, and values 2 to 9
// get a fixed list of Dots from layout, each painted as three stacked discs. Each Dot carries a
// centre, a radius and whether it is red or dark grey. Later discs cover earlier ones, so the
// order of the disc calls is what makes the rings.
struct Dot {
    qreal x;
    qreal y;
    qreal radius;
    bool red;
};

// Leaves no pen and this brush set on the painter for whatever draws next.
void disc(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

// A coin: solid rim, a white ring, and a solid centre.
void drawDot(QPainter& painter, const Dot& dot) {
    // The three radii shrink so each disc covers the middle of the one before. For a radius of
    // 6.6, the colour runs from 6.6 in to 4.356, white from there to 2.64, and colour again inside
    // that.
    const QColor& colour = dot.red ? kRed : kDarkGrey;
    const QPointF centre(dot.x, dot.y);
    disc(painter, centre, dot.radius, colour);
    disc(painter, centre, dot.radius * 0.66, kFaceWhite);
    disc(painter, centre, dot.radius * 0.40, colour);
}

// The one: rings inside rings around a red heart.
void drawGreatCircle(QPainter& painter) {
    // Largest first, each smaller disc paints over the centre of the last; drawing them in another
    // order would hide the smaller bands.
    const QPointF centre(14.5, 18.5);
    disc(painter, centre, 12.4, kDarkGrey);
    disc(painter, centre, 11.2, kFaceWhite);
    disc(painter, centre, 10.2, kDarkGrey);
    disc(painter, centre, 8.2, kFaceWhite);
    disc(painter, centre, 7.0, kRed);
    disc(painter, centre, 5.6, kFaceWhite);
    disc(painter, centre, 4.4, kDarkGrey);
    disc(painter, centre, 3.2, kFaceWhite);
    disc(painter, centre, 2.2, kRed);
}

// Radii shrink as the count grows so the dots fit the face. Any value without a case, including 1,
// gives an empty list and so draws nothing.
std::vector<Dot> layout(int value) {
    switch (value) {
    case 2:
        return {{14.5, 10.0, 6.6, false}, {14.5, 27.0, 6.6, true}};
    case 3:
        return {{7.5, 8.0, 5.2, false}, {14.5, 18.5, 5.2, true}, {21.5, 29.0, 5.2, false}};
    case 4:
        return {{8.5, 10.0, 5.4, false},
                {20.5, 10.0, 5.4, true},
                {8.5, 27.0, 5.4, true},
                {20.5, 27.0, 5.4, false}};
    case 5:
        return {{8.0, 8.5, 4.8, false},
                {21.0, 8.5, 4.8, false},
                {14.5, 18.5, 4.8, true},
                {8.0, 28.5, 4.8, false},
                {21.0, 28.5, 4.8, false}};
    case 6:
        return {{9.0, 7.0, 4.6, false},  {20.0, 7.0, 4.6, false}, {9.0, 19.5, 4.6, true},
                {20.0, 19.5, 4.6, true}, {9.0, 29.5, 4.6, true},  {20.0, 29.5, 4.6, true}};
    case 7:
        return {{6.5, 6.0, 3.8, false}, {14.5, 9.4, 3.8, false}, {22.5, 12.8, 3.8, false},
                {9.5, 21.5, 4.3, true}, {19.5, 21.5, 4.3, true}, {9.5, 30.5, 4.3, true},
                {19.5, 30.5, 4.3, true}};
    case 8:
        return {{9.0, 6.0, 4.0, false},   {20.0, 6.0, 4.0, false}, {9.0, 14.2, 4.0, false},
                {20.0, 14.2, 4.0, false}, {9.0, 22.6, 4.0, false}, {20.0, 22.6, 4.0, false},
                {9.0, 30.8, 4.0, false},  {20.0, 30.8, 4.0, false}};
    case 9:
        return {{6.5, 7.5, 3.9, false},  {14.5, 7.5, 3.9, false},  {22.5, 7.5, 3.9, false},
                {6.5, 18.5, 3.9, true},  {14.5, 18.5, 3.9, true},  {22.5, 18.5, 3.9, true},
                {6.5, 29.5, 3.9, false}, {14.5, 29.5, 3.9, false}, {22.5, 29.5, 3.9, false}};
    default:
        return {};
    }
}

} // namespace

void drawCircles(QPainter& painter, int value) {
    // Handled here because layout has no case for 1.
    if (value == 1) {
        drawGreatCircle(painter);
        return;
    }
    for (const Dot& dot : layout(value)) {
        drawDot(painter, dot);
    }
}

} // namespace artgen
