// The focus marks.
#include "focus_ring.h"

#include "desktop_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Relative luminance of an sRGB colour.
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The ring inside a focused button: its width, and how far it stands in from the button's edge.
constexpr int kButtonRing = 2;
constexpr int kButtonInset = 3;

// The desktop's style, with a clear focus ring in buttons.
class FocusMarkStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus) ||
            !(option->state & State_KeyboardFocusChange)) {
            return;
        }
        // Inside the button's own rectangle, within its bevel: its neighbours stay as they
        // are, and a mouse player never sees it.
        const QRect ring =
            option->rect.adjusted(kButtonInset, kButtonInset, -kButtonInset, -kButtonInset);
        const QRegion band = QRegion(ring) - QRegion(ring.adjusted(kButtonRing, kButtonRing,
                                                                   -kButtonRing, -kButtonRing));
        painter->save();
        painter->setClipRegion(band, Qt::IntersectClip);
        painter->fillRect(ring, inkAgainst(option->palette.color(QPalette::Button)));
        painter->restore();
    }
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor inkAgainst(const QColor& ground) {
    return contrastRatio(Qt::black, ground) >= contrastRatio(Qt::white, ground) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
}

FocusRing::FocusRing(QWidget* parent) : QFocusFrame(parent) {
    hide();
}

void FocusRing::surround(const QWidget& target) {
    setGeometry(target.geometry());
    // Only the ring belongs to this widget: the middle of the picture shows through untouched.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kColour));
}

void markKeyboardFocus(QAbstractButton& button) {
    // One style for every button, over the desktop's own, made when the first button asks.
    static QPointer<FocusMarkStyle> style;
    if (!style) {
        QStyle* base = QStyleFactory::create(desktopStyleName());
        style = new FocusMarkStyle(base);
        style->setParent(qApp);
    }
    button.setStyle(style);
}

} // namespace ui
