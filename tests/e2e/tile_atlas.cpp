// Exact matching: the screen is 24-bit and the game copies the art of its ratio unscaled.
#include "tile_atlas.h"

namespace e2e {

namespace {
// Maps tile pictures to faces by exact pixel match: the constructor loads the faces of the three
// sets in order, then the back, each as RGB32, and complete() checks that all of them loaded at
// the scale's size. read() compares a screenshot region against each picture in that order and
// returns the face of the first exact match, or Unknown.
const char* const kPrefixes[3] = {"mai", "pai", "sai"};
const char* const kLetters[3] = {"m", "p", "s"};
} // namespace

std::string describe(const TileFace& face) {
    switch (face.kind) {
    case TileFace::Face:
        // Only Face entries reach here, and their set is 0..2, so it indexes kLetters safely.
        return kLetters[face.set] + std::to_string(face.value);
    case TileFace::Back:
        return "b";
    case TileFace::Unknown:
        break;
    }
    return "?";
}

TileAtlas::TileAtlas(const QString& assetsDir, int scale) : scale_(scale) {
    const QString suffix = scale == 2 ? QStringLiteral("@2x.bmp") : QStringLiteral(".bmp");
    auto load = [&](const QString& name, TileFace face) {
        QImage image(assetsDir + QStringLiteral("/") + name + suffix);
        // A missing file gives a null image; it is still pushed, and complete() then fails on its
        // size.
        entries_.push_back({face, image.convertToFormat(QImage::Format_RGB32)});
    };
    for (int set = 0; set < 3; ++set) {
        for (int v = 1; v <= 9; ++v) {
            load(QString::fromLatin1(kPrefixes[set]) + QString::number(v),
                 {TileFace::Face, set, v});
        }
    }
    load(QStringLiteral("paiura"), {TileFace::Back, -1, 0});
}

bool TileAtlas::complete() const {
    for (const Entry& e : entries_) {
        if (e.image.size() != QSize(width(), height())) {
            return false;
        }
    }
    // 27 faces plus the back.
    return entries_.size() == 28;
}

TileFace TileAtlas::read(const xsession::Screenshot& shot, int x, int y) const {
    // A region reaching past the screenshot's edge reads as Unknown, without touching any pixel.
    if (x < 0 || y < 0 || x + width() > shot.width || y + height() > shot.height) {
        return {};
    }
    for (const Entry& e : entries_) {
        bool same = true;
        for (int row = 0; row < height() && same; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(e.image.constScanLine(row));
            for (int col = 0; col < width() && same; ++col) {
                // The mask drops the top byte of the RGB32 pixel, so only the 24 colour bits take
                // part in the comparison.
                same = (line[col] & 0xFFFFFFu) == shot.at(x + col, y + row);
            }
        }
        if (same) {
            return e.face;
        }
    }
    return {};
}

} // namespace e2e
