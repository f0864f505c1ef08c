// Centring the main window on the whole screen, and again once the window manager's frame is known.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// The outer top-left that centres an outer frame of size `outer` on `screen`: (screen - outer) / 2
// worked in twips, the half twip rounded away from zero when it becomes a pixel. Not clamped: a
// window larger than the screen sticks out on both sides alike.
QPoint screenCentredTopLeft(const QRect& screen, QSize outer);

// Until a window is first shown its frame is unknown: the window manager adds the title bar and
// border when it takes the window on, so the centring before the showing works with the menu bar
// and client area alone. This follows the window from that centring until its outer size turns
// out different, and then asks once for the centring to be done again with the true size, if the
// window still stands where it was centred.
class StartupCentring {
  public:
    // The window was centred for the outer size `outer`, its outer top-left at `topLeft`.
    void centred(QPoint topLeft, QSize outer);
    // The window has moved or got its frame: `frame` is its outer frame and `client` its client
    // area as now known. True once at most: when the outer size differs from the one centred for
    // while the window is still in its place. Once it is not (the player has moved it, or the
    // window manager put it elsewhere) it stays false.
    bool needsRecentring(const QRect& frame, const QRect& client);
    bool watching() const { return watching_; }

  private:
    bool watching_ = false;
    QPoint topLeft_;
    QSize outer_;
};

} // namespace ui
