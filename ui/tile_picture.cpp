// Tile picture holder.
#include "tile_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {
// Size of a holder that was never given a picture.
constexpr QSize kEmptySize(33, 25);
} // namespace

TilePicture::TilePicture(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(kEmptySize);
}

void TilePicture::setPicture(const QPixmap& picture) {
    // The same picture again, as for a tile that kept its place after a discard: nothing to draw.
    if (picture.cacheKey() == picture_.cacheKey()) {
        return;
    }
    picture_ = picture;
    // A tile covers its whole rectangle: the board under it need not be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
    resize(picture.deviceIndependentSize().toSize());
    update();
}

void TilePicture::paintEvent(QPaintEvent* /*event*/) {
    if (picture_.isNull()) {
        return;
    }
    // A disabled holder still shows its picture unchanged.
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void TilePicture::press() {
    // A disabled or hidden holder ignores the mouse, and so a key standing for it.
    if (isEnabled() && isVisible()) {
        emit pressed(index());
    }
}

void TilePicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(index_);
}

void TilePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit doubleClicked(index_);
}

} // namespace ui
