// A dialog's picture: one of the game's icons, drawn sharp at the screen's pixel ratio.
#include "dialog_icon.h"

#include "assets/pictures.h"
#include "game/design.h"

namespace ui {

namespace {

constexpr int kIconSize = 32;

// What a screen reader calls the sign: what it says, or the game's own light bulb.
QString signName(const QString& pictureName) {
    if (pictureName == QLatin1String("warning")) {
        return QString::fromUtf8(game::kWarningSignName);
    }
    if (pictureName == QLatin1String("info")) {
        return QString::fromUtf8(game::kInfoSignName);
    }
    return QString::fromUtf8(game::kGameName);
}

} // namespace

DialogIcon::DialogIcon(QWidget* parent, const QString& pictureName, QPoint topLeft)
    : QLabel(parent), pictureName_(pictureName) {
    setObjectName(QStringLiteral("Image1"));
    setGeometry(topLeft.x(), topLeft.y(), kIconSize, kIconSize);
    setFixedSize(kIconSize, kIconSize);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAccessibleName(signName(pictureName));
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
