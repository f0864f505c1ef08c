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
    picture_ = picture;
    shown_ = QPixmap();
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
    // The device pixels the holder covers, its edges rounded as its neighbours' are: the tiles
    // stand edge to edge, and at a ratio such as 1.25 some cover a pixel more than others.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF area = toDevice.mapRect(QRectF(rect()));
    const QRect device(QPoint(qRound(area.left()), qRound(area.top())),
                       QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1));
    if (shown_.isNull() || shown_.size() != device.size()) {
        // The picture as it is where its size fits, at 1, 2 and 3; else scaled down smoothly,
        // so that every outline and ring keeps one thickness all round.
        shown_ = device.size() == picture_.size()
                     ? picture_
                     : QPixmap::fromImage(picture_.toImage().scaled(
                           device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        shown_.setDevicePixelRatio(1.0);
    }
    painter.setWorldTransform(toDevice.inverted());
    painter.drawPixmap(device.topLeft(), shown_);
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
