// Loads the pictures from the resources of quorvane_pictures.
#include "pictures.h"

#include <QImage>
#include <QImageReader>

namespace assets {

namespace {

// The icons: screens at 1.25 keep the crisp small pictures; the doubled art starts where it looks
// better.
bool doubled(qreal ratio) {
    return ratio >= 1.5;
}

// A picture in a format Qt reads itself (PNG, BMP). Named, and not guessed: to guess, the reader
// would load every image format plugin on the system first, which at the start of the game
// costs more than the window's own drawing.
QPixmap builtInPicture(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// One size out of a multi-size icon file.
QImage icoPicture(const QString& name, int side) {
    QImageReader reader(QStringLiteral(":/icons/%1.ico").arg(name));
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        QImage image = reader.read();
        if (image.width() == side) {
            return image;
        }
    }
    return {};
}

QPixmap doubledPicture(const QString& path) {
    QPixmap pixmap = builtInPicture(path, "PNG");
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

int tileArtScale(qreal ratio) {
    // A little slack, so that a ratio worked out as 2.0000001 still takes the doubled art.
    constexpr qreal kSlack = 1e-6;
    if (ratio <= 1 + kSlack) {
        return 1;
    }
    return ratio <= 2 + kSlack ? 2 : 3;
}

QPixmap tilePicture(const QString& name, qreal ratio) {
    const int scale = tileArtScale(ratio);
    if (scale == 1) {
        return builtInPicture(QStringLiteral(":/tiles/%1.bmp").arg(name), "BMP");
    }
    QPixmap pixmap =
        builtInPicture(QStringLiteral(":/tiles/%1@%2x.bmp").arg(name).arg(scale), "BMP");
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QPixmap iconPicture(const QString& name, qreal ratio) {
    if (doubled(ratio)) {
        return doubledPicture(QStringLiteral(":/icons/%1@2x.png").arg(name));
    }
    return QPixmap::fromImage(icoPicture(name, 32));
}

QIcon windowIcon() {
    QIcon icon;
    // The icon file's own pictures, as PNG: read without the image format plugin that an icon
    // file needs, which would cost the start of the game more than a millisecond and more than
    // half a megabyte.
    for (const int side : {16, 32}) {
        icon.addPixmap(builtInPicture(QStringLiteral(":/icons/bulb-%1.png").arg(side), "PNG"));
    }
    // The reader gives an @2x file ratio 2; at ratio 1 the icon offers it as its 64-pixel size.
    QPixmap large = builtInPicture(QStringLiteral(":/icons/bulb@2x.png"), "PNG");
    large.setDevicePixelRatio(1.0);
    icon.addPixmap(large);
    return icon;
}

} // namespace assets
