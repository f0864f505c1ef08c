// Loads the pictures from the resources of quorvane_pictures.
#include "pictures.h"

#include <QImage>
#include <QImageReader>
#include <QResource>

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

// A square picture stored as bare RGBA bytes (tools/artgen): no decoder to load or run.
QPixmap rawPicture(const QString& path, int side) {
    const QResource resource(path);
    const QByteArray bytes = resource.uncompressedData();
    if (bytes.size() != qsizetype(side) * side * 4) {
        return {};
    }
    const QImage view(reinterpret_cast<const uchar*>(bytes.constData()), side, side, side * 4,
                      QImage::Format_RGBA8888);
    // Converted into pixels of the pixmap's own: nothing keeps pointing at the resource.
    return QPixmap::fromImage(view.convertToFormat(QImage::Format_ARGB32_Premultiplied));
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
    // The icon file's own 16 and 32, and the 64 of the doubled art, as bare bytes: the window
    // takes its icon just before it shows, and no picture decoder has been needed by then.
    for (const int side : {16, 32, 64}) {
        icon.addPixmap(rawPicture(QStringLiteral(":/icons/bulb-%1.rgba").arg(side), side));
    }
    return icon;
}

} // namespace assets
