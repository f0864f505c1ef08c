// Reading the picture files byte by byte.
#include "file_bytes.h"

#include <QFile>

namespace testing_assets {

// Suits come in the listed order with values 1 to 9 inside each, so a face's index is suit times 9
// plus value minus 1: "pai3" lands at 9 + 2 = 11.
QStringList faceNames() {
    QStringList names;
    for (const char* suit : {"mai", "pai", "sai"}) {
        for (int value = 1; value <= 9; ++value) {
            names << QString::fromLatin1(suit) + QString::number(value);
        }
    }
    return names;
}

QByteArray resourceBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Each byte goes through unsigned char before widening, so bytes of 0x80 and up are not
// sign-extended; the first byte is the low one, so 0x36 then 0x04 reads as 0x0436, which is 1078.
std::uint16_t le16(const QByteArray& bytes, int offset) {
    const auto b = [&](int i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(offset + i)));
    };
    return static_cast<std::uint16_t>(b(0) | b(1) << 8);
}

std::uint32_t le32(const QByteArray& bytes, int offset) {
    return le16(bytes, offset) | static_cast<std::uint32_t>(le16(bytes, offset + 2)) << 16;
}

// The same 32 bits read as two's complement, so a stored width or height can come out negative.
std::int32_t le32signed(const QByteArray& bytes, int offset) {
    return static_cast<std::int32_t>(le32(bytes, offset));
}

QColor Bitmap24::pixel(int x, int y) const {
    const int pixelStart = static_cast<int>(le32(bytes_, 10));
    // Each row is padded to a multiple of four bytes: a width of 5 takes 15 bytes and is stored in
    // 16. The pixel data starts at the offset held at byte 10.
    const int rowBytes = (width() * 3 + 3) / 4 * 4;
    // Rows are stored bottom-up, each pixel as blue, green, red.
    const int at = pixelStart + (height() - 1 - y) * rowBytes + x * 3;
    const auto byte = [&](int i) { return static_cast<unsigned char>(bytes_.at(at + i)); };
    return {byte(2), byte(1), byte(0)};
}

} // namespace testing_assets

namespace testing_assets {

std::vector<QRgb> Bitmap24::pixels() const {
    std::vector<QRgb> all;
    all.reserve(static_cast<std::size_t>(width()) * height());
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            all.push_back(pixel(x, y).rgb());
        }
    }
    return all;
}

} // namespace testing_assets
