// A dialog's picture: one of the game's icons, drawn sharp at the screen's pixel ratio.
#include "dialog_icon.h"

#include "assets/pictures.h"

namespace ui {

namespace {

constexpr int kIconSize = 32;

} // namespace

DialogIcon::DialogIcon(QWidget* parent, const QString& pictureName, QPoint topLeft)
    : QLabel(parent), pictureName_(pictureName) {
    setObjectName(QStringLiteral("Image1"));
    setGeometry(topLeft.x(), topLeft.y(), kIconSize, kIconSize);
    setFixedSize(kIconSize, kIconSize);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    loadPicture();
}

void DialogIcon::showEvent(QShowEvent* event) {
    if (loadedRatio_ != devicePixelRatioF()) {
        loadPicture();
    }
    QLabel::showEvent(event);
}

void DialogIcon::loadPicture() {
    loadedRatio_ = devicePixelRatioF();
    setPixmap(assets::iconPicture(pictureName_, loadedRatio_));
}

} // namespace ui
