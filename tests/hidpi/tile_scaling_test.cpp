// The tiles at the device pixel ratio of the run (QT_SCALE_FACTOR: 1, 1.25, 1.5, 1.75, 2, 2.5 or
// 3), read from the window's own pixels: at 1, 2 and 3 the art of that size pixel for pixel;
// between them the next larger art scaled down smoothly, so that every outline and ring keeps one
// thickness, on every tile alike wherever it stands.
#include "assets/pictures.h"
#include "support/window_controls.h"
#include "ui/main_window.h"
#include "ui/tile_picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

qreal requestedRatio() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor == nullptr ? 1.0 : std::atof(factor);
}

// The committed art of one size, as the generator drew it.
QImage committedTile(const QString& name, int scale) {
    const QString suffix =
        scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@%1x.bmp").arg(scale);
    return QImage(QStringLiteral(QUORVANE_ASSETS_DIR "/") + name + suffix)
        .convertToFormat(QImage::Format_RGB32);
}

// How dark a pixel is, 0 (white) to 1 (black).
double darkness(QRgb p) {
    return 1.0 - qGray(p) / 255.0;
}

// The darkness summed across the first `span` pixels from (x, y) in steps of (dx, dy): the
// thickness of the lines met there, in pixels of black.
double inkAcross(const QImage& image, int x, int y, int dx, int dy, int span) {
    double sum = 0;
    for (int i = 0; i < span; ++i) {
        sum += darkness(image.pixel(x + i * dx, y + i * dy));
    }
    return sum;
}

int largestChannelGap(const QImage& a, const QImage& b) {
    int gap = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            gap = std::max({gap, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                            std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return gap;
}

struct Face {
    int set;
    int value;
    const char* name;
};

// Rings (one circle), brushwork and many small circles: the faces where uneven pixels show most.
const Face kFaces[] = {{1, 1, "pai1"}, {0, 5, "mai5"}, {1, 9, "pai9"}, {2, 1, "sai1"}};

TEST(TileScaling, EvenOutlinesAndRingsAtTheRatioOfTheRun) {
    const qreal ratio = requestedRatio();
    ui::MainWindow window;
    window.placeTiles();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), ratio);
    const int artScale = assets::tileArtScale(ratio);
    const bool exact = std::abs(ratio - std::round(ratio)) < 1e-9;
    // The frame of every face: a black outline 1 design pixel wide, and at the right and at the
    // bottom a grey line just inside it.
    const double outline = ratio;
    const double outlineAndGrey = ratio * (1 + darkness(qRgb(165, 162, 165)));
    const int span = int(std::ceil(ratio * 3));

    for (const Face& face : kFaces) {
        SCOPED_TRACE(face.name);
        for (int slot = 0; slot < 14; ++slot) {
            window.showFace(slot, face.value, face.set);
        }
        QApplication::processEvents();
        // The whole window as its backing store holds it, in device pixels from its top left.
        const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), (window.size() * ratio));
        const QImage art = committedTile(QString::fromLatin1(face.name), artScale);
        ASSERT_FALSE(art.isNull());
        for (int slot = 0; slot < 14; ++slot) {
            SCOPED_TRACE("Te(" + std::to_string(slot) + ")");
            // The device pixels the tile covers: its logical edges times the ratio, rounded.
            const QRectF logical(window_controls::tile(window, slot)->mapTo(&window, QPoint(0, 0)),
                                 QSizeF(30, 38));
            const QRect device(
                QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                QPoint(qRound(logical.right() * ratio) - 1, qRound(logical.bottom() * ratio) - 1));
            const QImage shown = shot.copy(device);
            if (exact) {
                EXPECT_EQ(shown, art) << "pixel for pixel at " << ratio;
                continue;
            }
            const QImage smooth =
                art.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LE(largestChannelGap(shown, smooth), 2) << "the larger art scaled down";
            // Across the left and the right edge two design pixels below the top, and down the
            // top and the bottom edge two design pixels in from the left: the lines are as thick
            // as the design's times the ratio, on every tile.
            const int row = int(2 * ratio) + 1;
            const int column = int(2 * ratio) + 1;
            const int w = shown.width();
            const int h = shown.height();
            EXPECT_NEAR(inkAcross(shown, 0, row, 1, 0, span), outline, 0.12) << "left";
            EXPECT_NEAR(inkAcross(shown, w - 1, row, -1, 0, span), outlineAndGrey, 0.12) << "right";
            EXPECT_NEAR(inkAcross(shown, column, 0, 0, 1, span), outline, 0.12) << "top";
            EXPECT_NEAR(inkAcross(shown, column, h - 1, 0, -1, span), outlineAndGrey, 0.12)
                << "bottom";
        }
    }
}

} // namespace
