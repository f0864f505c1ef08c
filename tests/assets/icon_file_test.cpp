// The three icon files: 16-colour icons holding a 32 x 32 and a 16 x 16 picture, and their PNGs.
#include "file_bytes.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <vector>

namespace {

using testing_assets::le16;
using testing_assets::le32;
using testing_assets::le32signed;
using testing_assets::resourceBytes;

// The standard 16-colour palette as the file stores it: blue, green, red, 0.
constexpr std::array<std::array<int, 3>, 16> kPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};
// Indices into kPalette, named by the colour each row gives when read as red, green, blue, which
// is how the palette check compares them.
constexpr int kBlack = 0;
constexpr int kSilver = 7;
constexpr int kGrey = 8;
constexpr int kYellow = 11;
constexpr int kBlue = 12;
constexpr int kWhite = 15;

// One parameter of the suite; its name picks both ":/icons/<name>.ico" and
// ":/icons/<name>@2x.png".
struct IconCase {
    const char* name;
    std::vector<int> colours; // palette indices the 32 x 32 picture must use
};

const std::vector<IconCase> kIcons = {
    {"bulb", {kYellow, kBlack, kSilver, kGrey}}, // yellow glass, black rays, grey base
    {"warning", {kYellow, kBlack, kGrey}},       // yellow triangle, black mark, grey shadow
    {"info", {kWhite, kBlue, kBlack}},           // white balloon, blue i
};

// Googletest finds this through argument lookup and prints the icon's name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.name;
}

QByteArray icoBytes(const IconCase& c) {
    return resourceBytes(QStringLiteral(":/icons/%1.ico").arg(QString::fromLatin1(c.name)));
}

// One picture inside the file, read through its directory entry.
struct Picture {
    QByteArray bytes;
    // Taken from the offset field of the picture's directory entry, at entry start + 12.
    int start; // offset of its BITMAPINFOHEADER
    int side;

    // Rows are padded to whole 32-bit words: a side of 16 at 4 bits takes (64 + 31) / 32 * 4 = 8
    // bytes, and the 1-bit mask of 16 also takes 4 bytes, not 2.
    int rowBytes(int bits) const { return (side * bits + 31) / 32 * 4; }
    int colourIndex(int x, int y) const {
        // Skips the 40-byte header and the 64-byte palette of 16 four-byte entries, counts rows
        // from the bottom, and holds two pixels per byte.
        const int at = start + 40 + 64 + (side - 1 - y) * rowBytes(4) + x / 2;
        const auto byte = static_cast<unsigned char>(bytes.at(at));
        // The high nibble is the even, left-hand pixel.
        return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
    }
    bool transparent(int x, int y) const {
        // The 1-bit mask follows all side colour rows and is also bottom-up; bit 0x80 is the
        // leftmost of each eight pixels, and a set bit means transparent.
        const int at = start + 40 + 64 + side * rowBytes(4) + (side - 1 - y) * rowBytes(1) + x / 8;
        return (static_cast<unsigned char>(bytes.at(at)) & (0x80 >> (x % 8))) != 0;
    }
};

Picture picture(const QByteArray& bytes, int entry) {
    // The file header takes 6 bytes and each directory entry 16, so entry 1 starts at 22; its
    // first byte is the picture's side.
    const int dir = 6 + 16 * entry;
    return {bytes, static_cast<int>(le32(bytes, dir + 12)),
            static_cast<unsigned char>(bytes.at(dir))};
}

class EveryIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(EveryIcon, FileHoldsA32And16PictureOf16ColoursIn1078Bytes) {
    const QByteArray bytes = icoBytes(GetParam());
    // 6 + 2 * 16 = 38 bytes of header and directory, then 744 + 296 bytes of pictures, make 1078.
    ASSERT_EQ(bytes.size(), 1078);
    EXPECT_EQ(le16(bytes, 0), 0U);
    EXPECT_EQ(le16(bytes, 2), 1U) << "an icon, not a cursor";
    ASSERT_EQ(le16(bytes, 4), 2U) << "two pictures";

    // Directory entries: side, colour count, planes, bits, size of the picture, its offset.
    struct Entry {
        int side, bytes, offset;
    };
    // Each picture is 40 + 64 + colour rows + mask rows: for 32, 40 + 64 + 32 * 16 + 32 * 4 = 744;
    // for 16, 40 + 64 + 16 * 8 + 16 * 4 = 296. The second starts where the first ends, 38 + 744 =
    // 782.
    const std::array<Entry, 2> entries{{{32, 744, 38}, {16, 296, 782}}};
    for (int i = 0; i < 2; ++i) {
        const int dir = 6 + 16 * i;
        const Entry& e = entries.at(i);
        EXPECT_EQ(static_cast<unsigned char>(bytes.at(dir)), e.side) << "entry " << i;
        EXPECT_EQ(static_cast<unsigned char>(bytes.at(dir + 1)), e.side);
        EXPECT_EQ(static_cast<unsigned char>(bytes.at(dir + 2)), 16) << "colour count";
        EXPECT_EQ(bytes.at(dir + 3), 0);
        EXPECT_EQ(le16(bytes, dir + 4), 1U) << "planes";
        EXPECT_EQ(le16(bytes, dir + 6), 4U) << "bits per pixel";
        EXPECT_EQ(le32(bytes, dir + 8), static_cast<std::uint32_t>(e.bytes));
        EXPECT_EQ(le32(bytes, dir + 12), static_cast<std::uint32_t>(e.offset));

        // The picture itself: its header counts colour bitmap and mask in the height.
        const int at = e.offset;
        EXPECT_EQ(le32(bytes, at), 40U);
        EXPECT_EQ(le32signed(bytes, at + 4), e.side);
        EXPECT_EQ(le32signed(bytes, at + 8), 2 * e.side);
        EXPECT_EQ(le16(bytes, at + 12), 1U);
        EXPECT_EQ(le16(bytes, at + 14), 4U);
        EXPECT_EQ(le32(bytes, at + 16), 0U) << "no compression";
        // Element [0] is compared with the byte at p + 2 and element [2] with the byte at p, so
        // each row of kPalette is read as red, green, blue against the file's blue, green, red.
        for (int c = 0; c < 16; ++c) {
            const int p = at + 40 + 4 * c;
            EXPECT_EQ(static_cast<unsigned char>(bytes.at(p + 2)), kPalette.at(c)[0]) << c;
            EXPECT_EQ(static_cast<unsigned char>(bytes.at(p + 1)), kPalette.at(c)[1]) << c;
            EXPECT_EQ(static_cast<unsigned char>(bytes.at(p)), kPalette.at(c)[2]) << c;
        }
    }
}

TEST_P(EveryIcon, CornersAreTransparentAndTheMiddleIsOpaque) {
    const QByteArray bytes = icoBytes(GetParam());
    ASSERT_EQ(bytes.size(), 1078);
    for (int entry = 0; entry < 2; ++entry) {
        const Picture p = picture(bytes, entry);
        const int last = p.side - 1;
        // Top-left, top-right and bottom-left, in Picture's coordinates with y counted from the
        // top.
        for (const auto& [x, y] :
             std::array<std::pair<int, int>, 3>{{{0, 0}, {last, 0}, {0, last}}}) {
            EXPECT_TRUE(p.transparent(x, y)) << p.side << " at " << x << "," << y;
            // Black under the mask leaves the screen unchanged.
            EXPECT_EQ(p.colourIndex(x, y), kBlack) << p.side << " at " << x << "," << y;
        }
        // At the centre, 16,16 in the large picture and 8,8 in the small one.
        EXPECT_FALSE(p.transparent(p.side / 2, p.side / 2)) << p.side;
    }
}

TEST_P(EveryIcon, LargePictureUsesTheColoursOfItsDescription) {
    const QByteArray bytes = icoBytes(GetParam());
    ASSERT_EQ(bytes.size(), 1078);
    const Picture p = picture(bytes, 0);
    std::set<int> used;
    for (int y = 0; y < p.side; ++y) {
        for (int x = 0; x < p.side; ++x) {
            // Only opaque pixels count, so the black under the transparent corners does not stand
            // in for a black the picture must draw.
            if (!p.transparent(x, y)) {
                used.insert(p.colourIndex(x, y));
            }
        }
    }
    // The picture may use colours beyond those listed; each listed one must appear at least once.
    for (const int colour : GetParam().colours) {
        EXPECT_TRUE(used.contains(colour)) << "palette index " << colour;
    }
}

TEST_P(EveryIcon, QtReadsBothPictures) {
    QImageReader reader(QStringLiteral(":/icons/%1.ico").arg(QString::fromLatin1(GetParam().name)));
    ASSERT_EQ(reader.imageCount(), 2);
    std::set<int> sides;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), image.height());
        sides.insert(image.width());
    }
    // A set, so the test holds whichever order the two pictures come in.
    EXPECT_EQ(sides, (std::set<int>{16, 32}));
}

TEST_P(EveryIcon, DoubledPictureIsA64PixelPngWithTransparentCorners) {
    const QString path =
        QStringLiteral(":/icons/%1@2x.png").arg(QString::fromLatin1(GetParam().name));
    // The first four bytes of the PNG signature.
    EXPECT_TRUE(resourceBytes(path).startsWith("\x89PNG"));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(64, 64));
    EXPECT_TRUE(image.hasAlphaChannel());
    // A fully transparent top-left corner and a fully opaque centre.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(32, 32)), 255);
}

// Each case is named after its icon, as in Icons/EveryIcon.QtReadsBothPictures/bulb.
INSTANTIATE_TEST_SUITE_P(Icons, EveryIcon, ::testing::ValuesIn(kIcons),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
