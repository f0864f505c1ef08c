// The 16-colour icon encoder; Qt's own icon writer knows no 4-bit pictures.
#include "ico_writer.h"

#include "palette.h"

#include <QtEndian>
#include <cstdint>
#include <limits>

namespace artgen {

namespace {

// Builds an icon file in memory: a six-byte header, one 16-byte directory entry per picture, then
// for each picture a 40-byte info header, a 16-entry palette, a 4-bit colour bitmap and a 1-bit
// mask. encodeIcon16 writes every directory entry first, with offsets summed from pictureBytes,
// and then calls putPicture in the same order. The two must agree on sizes, or the offsets point
// into the wrong bytes. All numbers go out little-endian through put16 and put32.
constexpr int kDirectoryHeader = 6;
constexpr int kDirectoryEntry = 16;
constexpr int kInfoHeader = 40;
constexpr int kPaletteBytes = 16 * 4;

// Keeps the low 16 bits of value, in little-endian order on any processor.
void put16(QByteArray& out, int value) {
    std::uint16_t le = qToLittleEndian(static_cast<std::uint16_t>(value));
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void put32(QByteArray& out, int value) {
    std::uint32_t le = qToLittleEndian(static_cast<std::uint32_t>(value));
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Rows of a bitmap are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel) {
    // For width 16, 4 bits give (64+31)/32*4 = 8 bytes and 1 bit gives (16+31)/32*4 = 4 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

int colourBytes(const QImage& p) {
    return rowBytes(p.width(), 4) * p.height();
}
int maskBytes(const QImage& p) {
    return rowBytes(p.width(), 1) * p.height();
}
// For 32 x 32: 40 + 64 + 16*32 + 4*32 = 744 bytes.
int pictureBytes(const QImage& p) {
    return kInfoHeader + kPaletteBytes + colourBytes(p) + maskBytes(p);
}

// Squared RGB distance; the strict comparison keeps the lower index on a tie.
int nearestIndex(QRgb pixel) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(kIconPalette.size()); ++i) {
        const QColor& c = kIconPalette[i];
        const int dr = qRed(pixel) - c.red();
        const int dg = qGreen(pixel) - c.green();
        const int db = qBlue(pixel) - c.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

bool transparentAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) < 128;
}

void putPicture(QByteArray& out, const QImage& picture) {
    // Converted so pixel() carries alpha whatever the source format.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();

    // The height counts the colour bitmap and the mask together.
    put32(out, kInfoHeader);
    put32(out, w);
    put32(out, 2 * h);
    // One plane, 4 bits a pixel, no compression, then the bitmap size; resolution and colour
    // counts are left zero.
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, colourBytes(image) + maskBytes(image));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (const QColor& c : kIconPalette) {
        // Each palette entry goes out as blue, green, red and a zero byte.
        out.append(static_cast<char>(c.blue()));
        out.append(static_cast<char>(c.green()));
        out.append(static_cast<char>(c.red()));
        out.append('\0');
    }

    // Both bitmaps run bottom-up. Transparent pixels are black in the colour bitmap, so that
    // the screen shows through unchanged.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes(w, 4), '\0');
        for (int x = 0; x < w; ++x) {
            const int index = transparentAt(image, x, y) ? 0 : nearestIndex(image.pixel(x, y));
            // Two pixels a byte, the even x in the high nibble: index 11 at x=0 and 12 at x=1 give
            // 0xBC.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes(w, 1), '\0');
        for (int x = 0; x < w; ++x) {
            if (transparentAt(image, x, y)) {
                // Set bits mark transparent pixels, leftmost first: x=9 sets 0x40 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
}

} // namespace

QByteArray encodeIcon16(const std::vector<QImage>& pictures) {
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<int>(pictures.size()));

    // Pictures start past the header and all entries: with two pictures, 6+32 = 38, and a 32 x 32
    // first picture puts the second at 782.
    int offset = kDirectoryHeader + kDirectoryEntry * static_cast<int>(pictures.size());
    for (const QImage& picture : pictures) {
        // A side of 256 is written as 0; icons here are far smaller.
        out.append(static_cast<char>(picture.width() & 0xFF));
        out.append(static_cast<char>(picture.height() & 0xFF));
        // 16 palette colours, a reserved zero byte, then one plane and 4 bits a pixel.
        out.append(static_cast<char>(16));
        out.append('\0');
        put16(out, 1);
        put16(out, 4);
        put32(out, pictureBytes(picture));
        put32(out, offset);
        offset += pictureBytes(picture);
    }
    for (const QImage& picture : pictures) {
        putPicture(out, picture);
    }
    return out;
}

} // namespace artgen
