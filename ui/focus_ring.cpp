// The focus ring.
#include "focus_ring.h"

#include <QPainter>
#include <QRegion>

namespace ui {

FocusRing::FocusRing(QWidget* parent) : QFocusFrame(parent) {
    hide();
}

void FocusRing::surround(const QWidget& target) {
    setGeometry(target.geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
    // Only the ring belongs to this widget: the picture inside shows through untouched.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
    // The desktop's colour for what has the focus, as its own focus frames use.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
}

} // namespace ui
