// The centring arithmetic in twips, and when the frame's arrival calls for centring again.
#include "screen_centring.h"

#include "twips.h"

#include <cmath>

namespace ui {

namespace {

// One pixel either way: with a device pixel ratio above 1 a frame edge of odd device pixels is
// rounded to logical pixels.
bool near(QPoint a, QPoint b) {
    const QPoint d = a - b;
    return std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
}

int halfDifference(int screenPixels, int outerPixels) {
    // In twips the half twip stays; the conversion to pixels rounds it.
    const double twips =
        (screenPixels * double(kTwipsPerPixel) - outerPixels * double(kTwipsPerPixel)) / 2.0;
    return int(std::lround(twips / kTwipsPerPixel));
}

} // namespace

QPoint screenCentredTopLeft(const QRect& screen, QSize outer) {
    return screen.topLeft() + QPoint(halfDifference(screen.width(), outer.width()),
                                     halfDifference(screen.height(), outer.height()));
}

void StartupCentring::centred(QPoint topLeft, QSize outer) {
    watching_ = true;
    topLeft_ = topLeft;
    outer_ = outer;
}

bool StartupCentring::needsRecentring(const QRect& frame, const QRect& client) {
    if (!watching_) {
        return false;
    }
    // A window manager puts either the frame's corner or the client area's where the window asked
    // to be; anywhere else, the window was moved.
    if (!near(frame.topLeft(), topLeft_) && !near(client.topLeft(), topLeft_)) {
        watching_ = false;
        return false;
    }
    if (frame.size() == outer_) {
        return false; // no frame yet, or none at all: the centring stands
    }
    watching_ = false;
    return true;
}

} // namespace ui
