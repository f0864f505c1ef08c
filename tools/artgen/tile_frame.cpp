// The frame of a tile face and the tile back.
#include "tile_frame.h"

#include "palette.h"

namespace artgen {

namespace {

QImage blankImage(int scale, const QColor& fill) {
    QImage image(kTileWidth * scale, kTileHeight * scale, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// One design pixel wide column of device pixels, from the top to the bottom of the inside.
void paintColumn(QImage& image, int column, int scale, const QColor& colour) {
    const QRgb rgb = colour.rgb();
    for (int y = scale; y < image.height() - scale; ++y) {
        for (int x = column * scale; x < (column + 1) * scale; ++x) {
            image.setPixel(x, y, rgb);
        }
    }
}

void paintRow(QImage& image, int row, int scale, const QColor& colour) {
    const QRgb rgb = colour.rgb();
    for (int y = row * scale; y < (row + 1) * scale; ++y) {
        for (int x = scale; x < image.width() - scale; ++x) {
            image.setPixel(x, y, rgb);
        }
    }
}

void paintOutline(QImage& image, int scale) {
    const QRgb black = kOutline.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge =
                x < scale || y < scale || x >= image.width() - scale || y >= image.height() - scale;
            if (edge) {
                image.setPixel(x, y, black);
            }
        }
    }
}

// Every eighth device pixel, on a diagonal lattice: the faint grain of a real tile face.
bool ditherAt(int x, int y) {
    return x % 2 == 0 && y % 2 == 0 && ((x + y) / 2) % 2 == 1;
}

} // namespace

QRect faceArea(int scale) {
    return {scale, scale, (kTileWidth - 3) * scale, (kTileHeight - 3) * scale};
}

QImage blankFace(int scale) {
    QImage image = blankImage(scale, kFaceWhite);
    const QRect area = faceArea(scale);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ditherAt(x, y)) {
                image.setPixel(x, y, kFaceDither.rgb());
            }
        }
    }
    paintRow(image, kTileHeight - 2, scale, kEdgeGrey);
    paintColumn(image, kTileWidth - 2, scale, kEdgeGrey);
    paintOutline(image, scale);
    return image;
}

QImage tileBack(int scale) {
    QImage image = blankImage(scale, kBackAmber);
    paintColumn(image, 1, scale, kBackLight1);
    paintColumn(image, 2, scale, kBackLight2);
    paintColumn(image, kTileWidth - 3, scale, kBackDark1);
    paintColumn(image, kTileWidth - 2, scale, kBackDark2);
    paintOutline(image, scale);
    return image;
}

} // namespace artgen
