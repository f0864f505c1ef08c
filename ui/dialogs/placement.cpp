// Where the game-over and clear dialogs stand: a fixed offset from the main window.
#include "placement.h"

#include <QDialog>

namespace ui {

void placeFromOwner(QDialog& dialog, const QWidget& owner) {
    // pos() and move() of a window are its outer frame's top-left, as the design's edges are.
    dialog.move(placedTopLeft(owner.pos()));
}

void centreOverOwner(QDialog& dialog, const QWidget& owner) {
    const QRect frame = owner.frameGeometry();
    const QRect client = owner.geometry();
    const QSize frameExtra = frame.size() - client.size();
    dialog.move(centredTopLeft(frame, dialog.size() + frameExtra));
}

} // namespace ui
