// tilePicture, iconPicture and windowIcon: the right picture at the right size and pixel ratio.
#include "assets/pictures.h"
#include "file_bytes.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One row of the ratio table: a screen's pixel ratio and the whole-number scale expected of the
// tile art and of the icon art at that ratio.
struct RatioCase {
    qreal screenRatio;
    int tileScale; // the tiles: the smallest art at least as large as the screen needs
    int iconScale; // the icons: 1, the small art at ratio 1; 2, the doubled art from 1.5 on
};

const std::vector<RatioCase> kRatios = {
    {0.75, 1, 1}, {1.0, 1, 1}, {1.25, 2, 1}, {1.49, 2, 1}, {1.5, 2, 2},
    {2.0, 2, 2},  {2.5, 3, 2}, {3.0, 3, 2},  {4.0, 3, 2},
};

class AtEachRatio : public ::testing::TestWithParam<RatioCase> {};

// For the back and every face, the pixmap's pixel size is 30 x 38 times the tile scale and its
// device pixel ratio is that scale, so the layout size stays 30 x 38 at any screen ratio; at 2.5,
// for example, 90 x 114 pixels at ratio 3.
TEST_P(AtEachRatio, EveryTileLaysOutAt30By38) {
    const RatioCase r = GetParam();
    QStringList names = testing_assets::faceNames();
    names << testing_assets::kBack;
    for (const QString& name : names) {
        const QPixmap p = assets::tilePicture(name, r.screenRatio);
        ASSERT_FALSE(p.isNull()) << name.toStdString();
        EXPECT_EQ(p.size(), QSize(30, 38) * r.tileScale) << name.toStdString();
        EXPECT_EQ(p.devicePixelRatio(), r.tileScale) << name.toStdString();
        EXPECT_EQ(p.deviceIndependentSize(), QSizeF(30, 38)) << name.toStdString();
    }
}

// The same for the three icons at 32 x 32, which must also carry an alpha channel.
TEST_P(AtEachRatio, EveryIconLaysOutAt32By32) {
    const RatioCase r = GetParam();
    for (const char* name : {"bulb", "warning", "info"}) {
        const QPixmap p = assets::iconPicture(QString::fromLatin1(name), r.screenRatio);
        ASSERT_FALSE(p.isNull()) << name;
        EXPECT_EQ(p.size(), QSize(32, 32) * r.iconScale) << name;
        EXPECT_EQ(p.devicePixelRatio(), r.iconScale) << name;
        EXPECT_TRUE(p.hasAlpha()) << name;
    }
}

// Each instance is named from its ratio in hundredths, so 0.75 gives ratio_75 and 2.5 gives
// ratio_250.
INSTANTIATE_TEST_SUITE_P(Pictures, AtEachRatio, ::testing::ValuesIn(kRatios), [](const auto& info) {
    return "ratio_" + std::to_string(static_cast<int>(info.param.screenRatio * 100));
});

// At 2.0 each design pixel covers 2 x 2 pixels, so design column 1 spans x 2 and 3, and (3, 40) is
// again the lighter amber column.
TEST(Pictures, TileIsTheBitmapOfItsName) {
    // The back's second column is its lighter amber; a face's inside corner is white.
    const QImage back = assets::tilePicture(QStringLiteral("paiura"), 1.0).toImage();
    EXPECT_EQ(back.pixelColor(1, 19), QColor(255, 200, 32));
    EXPECT_EQ(back.pixelColor(15, 19), QColor(255, 191, 0));
    const QImage face = assets::tilePicture(QStringLiteral("mai5"), 1.0).toImage();
    EXPECT_EQ(face.pixelColor(1, 1), QColor(255, 255, 255));
    EXPECT_NE(face, assets::tilePicture(QStringLiteral("mai6"), 1.0).toImage());
    const QImage doubled = assets::tilePicture(QStringLiteral("paiura"), 2.0).toImage();
    EXPECT_EQ(doubled.pixelColor(3, 40), QColor(255, 200, 32));
}

// Suit values outside 1 to 9 and an icon name other than bulb, warning or info give null pixmaps
// at either ratio, not some other picture.
TEST(Pictures, UnknownNamesGiveNullPixmaps) {
    EXPECT_TRUE(assets::tilePicture(QStringLiteral("mai0"), 1.0).isNull());
    EXPECT_TRUE(assets::tilePicture(QStringLiteral("pai10"), 2.0).isNull());
    EXPECT_TRUE(assets::iconPicture(QStringLiteral("question"), 1.0).isNull());
    EXPECT_TRUE(assets::iconPicture(QStringLiteral("question"), 2.0).isNull());
}

// At ratio 1 every opaque pixel's channels lie among 0, 128, 192 and 255; fully transparent pixels
// are skipped.
TEST(Pictures, SmallIconIsTheSixteenColourPicture) {
    const QImage image = assets::iconPicture(QStringLiteral("warning"), 1.0).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0) {
                continue;
            }
            for (const int channel : {c.red(), c.green(), c.blue()}) {
                ASSERT_TRUE(channel == 0 || channel == 128 || channel == 192 || channel == 255)
                    << "at " << x << "," << y;
            }
        }
    }
}

// The window icon must offer 16, 32 and 64; each frame of bulb.ico must come back unchanged at its
// own size, the file must hold exactly two frames, and the 32 must match the bulb icon picture at
// ratio 1.
TEST(Pictures, WindowIconIsTheBulbAt16And32And64) {
    const QIcon icon = assets::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
    // The 16 and 32 are the icon file's own pictures.
    QImageReader file(QStringLiteral(":/icons/bulb.ico"));
    int frames = 0;
    for (int i = 0; i < file.imageCount(); ++i) {
        file.jumpToImage(i);
        // Both sides are converted to ARGB32 so the comparison is of pixels, not of how each image
        // stores them.
        const QImage frame = file.read().convertToFormat(QImage::Format_ARGB32);
        SCOPED_TRACE(frame.width());
        EXPECT_EQ(icon.pixmap(frame.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                  frame);
        ++frames;
    }
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage(),
              assets::iconPicture(QStringLiteral("bulb"), 1.0).toImage());
}

} // namespace
