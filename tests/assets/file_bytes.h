// Raw bytes of the compiled-in picture files, and little-endian fields and pixels read from them.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace testing_assets {

// "mai1".."mai9", "pai1".."pai9", "sai1".."sai9": the 27 faces in suit order.
QStringList faceNames();
inline const QString kBack = QStringLiteral("paiura");

// The file's bytes from the resources; empty when there is no such resource.
QByteArray resourceBytes(const QString& path);

std::uint16_t le16(const QByteArray& bytes, int offset);
std::uint32_t le32(const QByteArray& bytes, int offset);
std::int32_t le32signed(const QByteArray& bytes, int offset);

// A 24-bit, bottom-up, uncompressed bitmap file, read without Qt's decoder.
class Bitmap24 {
  public:
    explicit Bitmap24(QByteArray bytes) : bytes_(std::move(bytes)) {}
    int width() const { return le32signed(bytes_, 18); }
    int height() const { return le32signed(bytes_, 22); }
    // The pixel at (x, y), y counted from the top of the picture.
    QColor pixel(int x, int y) const;
    // All pixels, row by row from the top.
    std::vector<QRgb> pixels() const;
    bool operator==(const Bitmap24& other) const { return bytes_ == other.bytes_; }

  private:
    QByteArray bytes_;
};

} // namespace testing_assets
