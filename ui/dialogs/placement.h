// Where the game-over and clear dialogs stand: a fixed offset from the main window.
#pragma once

#include "ui/twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace ui {

// From the owner's outer top-left corner to the dialog's, in twips of the design.
using game::kPlaceOffsetLeftTwips;
using game::kPlaceOffsetTopTwips;

// The dialog's outer top-left for an owner whose outer top-left is ownerTopLeft.
constexpr QPoint placedTopLeft(QPoint ownerTopLeft) {
    return ownerTopLeft +
           QPoint(twipsToPixels(kPlaceOffsetLeftTwips), twipsToPixels(kPlaceOffsetTopTwips));
}

// The outer top-left that centres a window of this outer size over the owner's outer frame.
constexpr QPoint centredTopLeft(const QRect& ownerFrame, QSize outerSize) {
    return ownerFrame.topLeft() + QPoint((ownerFrame.width() - outerSize.width()) / 2,
                                         (ownerFrame.height() - outerSize.height()) / 2);
}

// Centres the dialog over its owner. A dialog not yet on the screen has no frame yet, so it is
// taken to get the frame the owner has; Qt's own centring guesses a fixed frame instead, which
// is off wherever the frame differs.
void centreOverOwner(QDialog& dialog, const QWidget& owner);

// Moves the dialog to its place beside the owner; call it before every showing, since the
// player may have moved the main window. Nothing keeps the dialog on the screen.
void placeFromOwner(QDialog& dialog, const QWidget& owner);

} // namespace ui
