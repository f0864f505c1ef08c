// The game's pictures, taken from the compiled-in resources at the screen's pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace assets {

// The size of tile art a screen of device pixel ratio `ratio` takes: the smallest of 1, 2 and 3
// times the design that has at least as many pixels as the screen shows, so that the picture is
// only ever scaled down; 3 above 3.
int tileArtScale(qreal ratio);

// A tile: "mai1".."mai9", "pai1".."pai9", "sai1".."sai9" or the back "paiura": the 30 x 38
// bitmap, or its drawing at 2 or 3 times that size (tileArtScale) with that pixel ratio, which
// lays out at the same 30 x 38. A null pixmap for an unknown name.
QPixmap tilePicture(const QString& name, qreal ratio);

// An icon: "bulb", "warning" or "info". Below 1.5 the 32 x 32 picture of the 16-colour icon;
// from 1.5 on the 64 x 64 drawing with pixel ratio 2. A null pixmap for an unknown name.
QPixmap iconPicture(const QString& name, qreal ratio);

// The window's icon: the bulb at 16, 32 and 64 pixels.
QIcon windowIcon();

} // namespace assets
