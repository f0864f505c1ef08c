// The tile bitmaps as files: header, frame, back, and that every face is its own picture.
#include "file_bytes.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using testing_assets::Bitmap24;
using testing_assets::faceNames;
using testing_assets::kBack;
using testing_assets::le16;
using testing_assets::le32;
using testing_assets::le32signed;
using testing_assets::resourceBytes;

// The colours the frame tests look for: the outline, the face ground, the near-white dither mixed
// into the ground, and the grey edge along bottom and right.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kDither(255, 251, 255);
const QColor kEdgeGrey(165, 162, 165);

// One bitmap resource, picked by tile name and scale.
struct TileFile {
    QString name;
    int scale; // 1: the 30 x 38 bitmap; 2: the 60 x 76 one; 3: the 90 x 114 one
};

// Lets gtest show a failing parameter as, say, "mai5 at 2x" instead of raw bytes.
void PrintTo(const TileFile& t, std::ostream* os) {
    *os << t.name.toStdString() << " at " << t.scale << "x";
}

QString resourcePath(const TileFile& t) {
    return QStringLiteral(":/tiles/") + t.name +
           (t.scale == 1 ? QString() : QStringLiteral("@%1x").arg(t.scale)) +
           QStringLiteral(".bmp");
}

Bitmap24 load(const TileFile& t) {
    return Bitmap24(resourceBytes(resourcePath(t)));
}

// Every face at scales 1, 2 and 3, scale in the outer loop, so the list holds each face name three
// times.
std::vector<TileFile> faceFiles() {
    std::vector<TileFile> files;
    for (const int scale : {1, 2, 3}) {
        for (const QString& name : faceNames()) {
            files.push_back({name, scale});
        }
    }
    return files;
}

// The faces, then the back at each of the three scales.
std::vector<TileFile> allFiles() {
    std::vector<TileFile> files = faceFiles();
    files.push_back({kBack, 1});
    files.push_back({kBack, 2});
    files.push_back({kBack, 3});
    return files;
}

// The test name suffix, such as sai1_2x.
std::string fileLabel(const ::testing::TestParamInfo<TileFile>& info) {
    return info.param.name.toStdString() + "_" + std::to_string(info.param.scale) + "x";
}

// White and the dither both count as empty face, so the design tests do not mistake the dither for
// ink.
bool isFaceGround(const QColor& c) {
    return c == kWhite || c == kDither;
}

// ----------------------------------------------------------------- every bitmap, faces and back

class EveryTileFile : public ::testing::TestWithParam<TileFile> {};

// The file size follows from 24-bit rows padded to a multiple of 4 bytes: a 30-pixel row is 90
// bytes, padded to 92, times 38 rows plus the 54 header bytes gives 3550. The size is asserted
// first so the fixed-offset header reads below stay inside the bytes.
TEST_P(EveryTileFile, HeaderIsA24BitBottomUpUncompressedBitmapOfTheTileSize) {
    const TileFile t = GetParam();
    const QByteArray bytes = resourceBytes(resourcePath(t));
    const int width = 30 * t.scale;
    const int height = 38 * t.scale;
    // Adding 3 before the integer division rounds the row length up to the next multiple of 4; 180
    // bytes at 60 wide is already one and stays 180.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int expectedSize = 54 + rowBytes * height; // 3550 for 30 x 38, 13734 for 60 x 76
    ASSERT_EQ(bytes.size(), expectedSize) << resourcePath(t).toStdString();
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Offsets are those of the 14-byte file header followed by the 40-byte info header: file size
    // at 2, pixel offset at 10, info header size at 14, then width, signed height, planes, bit
    // depth and compression.
    EXPECT_EQ(le32(bytes, 2), static_cast<std::uint32_t>(expectedSize)) << "size field";
    EXPECT_EQ(le32(bytes, 10), 54U) << "pixels right after the two headers";
    EXPECT_EQ(le32(bytes, 14), 40U) << "plain BITMAPINFOHEADER";
    EXPECT_EQ(le32signed(bytes, 18), width);
    EXPECT_EQ(le32signed(bytes, 22), height) << "positive height: rows run bottom-up";
    EXPECT_EQ(le16(bytes, 26), 1U) << "planes";
    EXPECT_EQ(le16(bytes, 28), 24U) << "bits per pixel";
    EXPECT_EQ(le32(bytes, 30), 0U) << "no compression";
}

// The outer s pixels on every side are black, so the outline is one design pixel wide at each
// scale; at 2x, columns 0-1 and 58-59 and rows 0-1 and 74-75.
TEST_P(EveryTileFile, OutlineIsBlackAllRound) {
    const TileFile t = GetParam();
    const Bitmap24 bmp = load(t);
    const int s = t.scale;
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            if (x < s || y < s || x >= bmp.width() - s || y >= bmp.height() - s) {
                ASSERT_EQ(bmp.pixel(x, y), kBlack) << "at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, EveryTileFile, ::testing::ValuesIn(allFiles()), fileLabel);

// ----------------------------------------------------------------------------------- faces

class EveryFaceFile : public ::testing::TestWithParam<TileFile> {};

// The grey edge is one design pixel thick, just inside the outline: rows h - 2s to h - s - 1 along
// the bottom and columns w - 2s to w - s - 1 along the right, each running between the outline's
// sides. At 1x on 30 x 38 that is row 36 and column 28.
TEST_P(EveryFaceFile, GreyEdgeRunsJustInsideTheOutlineAlongBottomAndRight) {
    const TileFile t = GetParam();
    const Bitmap24 bmp = load(t);
    const int s = t.scale;
    const int w = bmp.width();
    const int h = bmp.height();
    for (int i = 0; i < s; ++i) {
        for (int x = s; x < w - s; ++x) {
            ASSERT_EQ(bmp.pixel(x, h - 2 * s + i), kEdgeGrey) << "bottom, x " << x;
        }
        for (int y = s; y < h - s; ++y) {
            ASSERT_EQ(bmp.pixel(w - 2 * s + i, y), kEdgeGrey) << "right, y " << y;
        }
    }
    // No grey line along the top or the left: the tile looks raised, not sunken.
    EXPECT_NE(bmp.pixel(w / 2, s), kEdgeGrey);
    EXPECT_NE(bmp.pixel(s, h / 2), kEdgeGrey);
}

// The 2 x 2 design pixels just inside the top-left corner, from s up to 3s on each axis, hold only
// face ground.
TEST_P(EveryFaceFile, InsideTheTopLeftCornerIsTheWhiteFace) {
    const TileFile t = GetParam();
    const Bitmap24 bmp = load(t);
    const int s = t.scale;
    for (int y = s; y < 3 * s; ++y) {
        for (int x = s; x < 3 * s; ++x) {
            const QColor c = bmp.pixel(x, y);
            EXPECT_TRUE(isFaceGround(c))
                << "at " << x << "," << y << ": " << c.red() << "," << c.green() << "," << c.blue();
        }
    }
}

// Counts over the face inside the outline and the grey edge: the dither must appear, and white
// must outnumber it more than three to one.
TEST_P(EveryFaceFile, FaceIsWhiteWithALightDither) {
    const TileFile t = GetParam();
    const Bitmap24 bmp = load(t);
    const int s = t.scale;
    int white = 0;
    int dither = 0;
    for (int y = s; y < bmp.height() - 2 * s; ++y) {
        for (int x = s; x < bmp.width() - 2 * s; ++x) {
            white += bmp.pixel(x, y) == kWhite;
            dither += bmp.pixel(x, y) == kDither;
        }
    }
    EXPECT_GT(dither, 0) << "the dither is there";
    EXPECT_GT(white, 3 * dither) << "and stays light";
}

// A design pixel of white between the design and the frame on every side: inside the outline
// at the top and the left, inside the grey edge at the bottom and the right. Ink there, even a
// blended edge, runs into the frame.
TEST_P(EveryFaceFile, DesignKeepsClearOfTheFrame) {
    const TileFile t = GetParam();
    const Bitmap24 bmp = load(t);
    const int s = t.scale;
    const int w = bmp.width();
    const int h = bmp.height();
    // Each strip is one design pixel thick: top and left lie just inside the outline, bottom and
    // right just inside the grey edge at h - 3s and w - 3s. The length w - 3s or h - 3s runs from
    // the outline up to the grey edge; at 1x the top strip covers x 1 to 27 on row 1.
    const struct {
        const char* side;
        QRect strip;
    } strips[] = {
        {"top", QRect(s, s, w - 3 * s, s)},
        {"left", QRect(s, s, s, h - 3 * s)},
        {"bottom", QRect(s, h - 3 * s, w - 3 * s, s)},
        {"right", QRect(w - 3 * s, s, s, h - 3 * s)},
    };
    for (const auto& [side, strip] : strips) {
        int inked = 0;
        // QRect's right() and bottom() are inclusive, hence the <= bounds.
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x) {
                inked += isFaceGround(bmp.pixel(x, y)) ? 0 : 1;
            }
        }
        EXPECT_EQ(inked, 0) << "pixels of the design next to the frame, " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, EveryFaceFile, ::testing::ValuesIn(faceFiles()), fileLabel);

// ------------------------------------------------------------------------------------ back

class BackFile : public ::testing::TestWithParam<int> {};

// Every pixel inside the outline is checked; x / s turns a pixel into its design column so one
// table serves both scales (at 2x, x 2 and 3 are column 1). Unlike the faces, the back has no grey
// edge: columns 27 and 28 hold its darker colours down to the outline.
TEST_P(BackFile, AmberWithTwoLighterColumnsLeftAndTwoDarkerRight) {
    const int s = GetParam();
    const Bitmap24 bmp = load({kBack, s});
    // Design column (counted from the left edge, 0 = the outline) -> colour; amber elsewhere.
    const auto expected = [](int column) {
        switch (column) {
        case 1:
            return QColor(255, 200, 32);
        case 2:
            return QColor(255, 207, 64);
        case 27:
            return QColor(223, 168, 0);
        case 28:
            return QColor(191, 143, 0);
        default:
            return QColor(255, 191, 0);
        }
    };
    for (int y = s; y < bmp.height() - s; ++y) {
        for (int x = s; x < bmp.width() - s; ++x) {
            ASSERT_EQ(bmp.pixel(x, y), expected(x / s)) << "at " << x << "," << y;
        }
    }
}

// Only the 1x and 2x backs are checked here, named at_1x and at_2x.
INSTANTIATE_TEST_SUITE_P(Tiles, BackFile, ::testing::Values(1, 2), [](const auto& info) {
    return info.param == 2 ? std::string("at_2x") : std::string("at_1x");
});

// ---------------------------------------------------------------- the pictures among themselves

TEST(TileFaces, NoTwoPicturesAreAlikeAtEitherScale) {
    // The threshold counts design pixels, scaled by s squared because each covers s x s pixels: 40
    // differing pixels at 1x, 160 at 2x. With j starting after i, each pair is compared once.
    QStringList names = faceNames();
    names << kBack;
    for (const int scale : {1, 2}) {
        std::vector<std::vector<QRgb>> pictures;
        for (const QString& name : names) {
            pictures.push_back(load({name, scale}).pixels());
        }
        // Far apart, not merely unequal: 一 and 三 differ in two strokes, some 60 pixels at 1x.
        const long least = 40L * scale * scale;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            for (std::size_t j = i + 1; j < pictures.size(); ++j) {
                const auto& a = pictures[i];
                const auto& b = pictures[j];
                // All pictures of one scale must be the same size before they are compared pixel
                // by pixel.
                ASSERT_EQ(a.size(), b.size());
                long differing = 0;
                for (std::size_t k = 0; k < a.size(); ++k) {
                    differing += a[k] != b[k];
                }
                EXPECT_GE(differing, least) << names[i].toStdString() << " and "
                                            << names[j].toStdString() << " at " << scale << "x";
            }
        }
    }
}

// The 2x picture averaged down over 2 x 2 blocks to the 30 x 38 grid, as red, green, blue.
std::vector<int> downscaled(const Bitmap24& large) {
    // Each output value is the integer average of a block's four channel values, rounded down,
    // giving three values per 1x pixel.
    std::vector<int> channels;
    for (int y = 0; y < large.height() / 2; ++y) {
        for (int x = 0; x < large.width() / 2; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QColor c = large.pixel(2 * x + dx, 2 * y + dy);
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                }
            }
            channels.insert(channels.end(), {r / 4, g / 4, b / 4});
        }
    }
    return channels;
}

// Flattens a picture into red, green and blue values, three per pixel.
std::vector<int> channels(const Bitmap24& small) {
    std::vector<int> out;
    for (const QRgb p : small.pixels()) {
        out.insert(out.end(), {qRed(p), qGreen(p), qBlue(p)});
    }
    return out;
}

// The sum of absolute channel differences; both vectors must be the same length, which holds when
// both stand for the 30 x 38 grid.
long distance(const std::vector<int>& a, const std::vector<int>& b) {
    long sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i] - b[i]);
    }
    return sum;
}

// Each 2x picture, shrunk to 1x, must lie nearest to the 1x picture of its own name among all
// faces and the back. On a tie the earlier name stays nearest, since only a strictly smaller
// distance replaces it.
TEST(TileFaces, EachDoubledPictureShowsTheDesignOfItsOwnName) {
    QStringList names = faceNames();
    names << kBack;
    std::vector<std::vector<int>> small;
    for (const QString& name : names) {
        small.push_back(channels(load({name, 1})));
    }
    for (int i = 0; i < names.size(); ++i) {
        const std::vector<int> large = downscaled(load({names[i], 2}));
        int nearest = 0;
        for (int j = 1; j < names.size(); ++j) {
            if (distance(small[j], large) < distance(small[nearest], large)) {
                nearest = j;
            }
        }
        EXPECT_EQ(names[nearest], names[i]) << "nearest to " << names[i].toStdString() << "@2x";
    }
}

// A 2 x 2 block of the 2x picture that holds more than one colour of the design (the dither
// counts as white): an enlarged 1x picture has none.
int mixedBlocks(const Bitmap24& large) {
    // Folding the dither into white keeps a block of ground and dither alone from counting as
    // mixed.
    const auto design = [](const QColor& c) { return c == kDither ? kWhite : c; };
    int n = 0;
    // Steps of 2 from 2 keep each block on one design pixel of the 2x grid; starting at 2 skips
    // the outline, and stopping 4 short of the end skips the grey edge and the outline on the
    // bottom and right.
    for (int y = 2; y + 1 < large.height() - 4; y += 2) {
        for (int x = 2; x + 1 < large.width() - 4; x += 2) {
            const QColor c = design(large.pixel(x, y));
            n += design(large.pixel(x + 1, y)) != c || design(large.pixel(x, y + 1)) != c ||
                 design(large.pixel(x + 1, y + 1)) != c;
        }
    }
    return n;
}

TEST(TileFaces, DoubledFacesAreDrawnAtTheirSizeNotEnlarged) {
    for (const QString& name : faceNames()) {
        // More than ten mixed blocks means detail finer than a 1x design pixel, which an enlarged
        // 1x picture cannot have.
        EXPECT_GT(mixedBlocks(load({name, 2})), 10) << name.toStdString();
    }
}

// ---------------------------------------------------------------------------- the suits' inks

bool isRed(const QColor& c) {
    // The colour classes use loose bounds, so blended edge pixels near a colour still count as it.
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}
bool isInk(const QColor& c) {
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}
bool isGreen(const QColor& c) {
    return c.green() > 100 && c.red() < 90 && c.blue() < 130;
}
// A grey between 40 and 90 in red, with green close to red and blue close to green.
bool isDarkGrey(const QColor& c) {
    return c.red() >= 40 && c.red() <= 90 && std::abs(c.red() - c.green()) < 12 &&
           std::abs(c.blue() - c.green()) < 20;
}

// Pixels of the 1x face, inside the frame, between two rows, that pass a test.
template <typename Test> int countInRows(const Bitmap24& bmp, int top, int bottom, Test test) {
    int n = 0;
    // Rows are clamped to 1 up to 35 and columns run 1 to 27, so only pixels inside the outline
    // and the grey edge of a 1x face are counted; top is inclusive and bottom exclusive.
    for (int y = std::max(top, 1); y < std::min(bottom, 36); ++y) {
        for (int x = 1; x < 28; ++x) {
            n += test(bmp.pixel(x, y));
        }
    }
    return n;
}

// The bands overlap, with the numeral allowed down to row 18, no red above row 15, red from row 19
// and no ink from row 22, so the numeral and the character may meet in rows 15 to 21.
TEST(TileFaces, CharactersShowABlackNumeralAboveARedMan) {
    for (int value = 1; value <= 9; ++value) {
        const QString name = QStringLiteral("mai%1").arg(value);
        const Bitmap24 bmp = load({name, 1});
        EXPECT_GT(countInRows(bmp, 0, 19, isInk), 4) << name.toStdString() << ": numeral";
        EXPECT_EQ(countInRows(bmp, 0, 15, isRed), 0) << name.toStdString() << ": no red above";
        EXPECT_GT(countInRows(bmp, 19, 38, isRed), 30) << name.toStdString() << ": 萬";
        EXPECT_EQ(countInRows(bmp, 22, 38, isInk), 0) << name.toStdString() << ": no ink below";
        EXPECT_EQ(countInRows(bmp, 0, 38, isGreen), 0) << name.toStdString();
    }
}

// (14, 18) is the point of the 1x circle-one face that must be red.
TEST(TileFaces, CirclesAreDarkGreyAndRedWithoutGreen) {
    for (int value = 1; value <= 9; ++value) {
        const Bitmap24 bmp = load({QStringLiteral("pai%1").arg(value), 1});
        EXPECT_GT(countInRows(bmp, 0, 38, isDarkGrey), 20) << "pai" << value;
        EXPECT_EQ(countInRows(bmp, 0, 38, isGreen), 0) << "pai" << value;
    }
    // The one's heart is red.
    EXPECT_TRUE(isRed(load({QStringLiteral("pai1"), 1}).pixel(14, 18)));
}

TEST(TileFaces, BambooIsGreenAndTheBirdAlsoRedAndBlack) {
    for (int value = 1; value <= 9; ++value) {
        const Bitmap24 bmp = load({QStringLiteral("sai%1").arg(value), 1});
        EXPECT_GT(countInRows(bmp, 0, 38, isGreen), 40) << "sai" << value;
    }
    const Bitmap24 bird = load({QStringLiteral("sai1"), 1});
    EXPECT_GT(countInRows(bird, 0, 38, isRed), 5);
    EXPECT_GT(countInRows(bird, 0, 38, isInk), 5);
}

} // namespace
