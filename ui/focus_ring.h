// The marks of the keyboard focus: a ring on the focused tile, inside its own picture, and a
// ring inside a focused push button. Both show only once a key has moved the focus.
#pragma once

#include <QColor>
#include <QFocusFrame>

class QAbstractButton;

namespace ui {

// The contrast ratio of two colours as seen on a screen, 1 to 21: what a mark needs, 3 or
// more, to stand out against what lies around it.
double contrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more against `ground`.
QColor inkAgainst(const QColor& ground);

// A focus frame, so that screen readers pass over it as over the desktop's own focus frames.
class FocusRing : public QFocusFrame {
    Q_OBJECT

  public:
    // Pixels of the ring, from the edge of the picture inwards.
    static constexpr int kWidth = 3;
    // Black stands out against the dark green board (4:1), the white faces and the amber back:
    // no colour of the desktop's does against all three. It takes the tile's outline into it.
    static constexpr QRgb kColour = 0xff000000;

    explicit FocusRing(QWidget* parent);

    // Shows the ring on `target`, a sibling, inside its rectangle: the tiles stand edge to edge,
    // and a ring outside one would cover its neighbours.
    void surround(const QWidget& target);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Gives `button` a clear mark of the keyboard focus: a ring inside its edge in black or white,
// whichever stands out against the button's face, in place of the style's faint one.
void markKeyboardFocus(QAbstractButton& button);

} // namespace ui
