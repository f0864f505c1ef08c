// The committed pictures are what the generator draws: running it again gives the same pictures.
#include "support/scratch_dir.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The antialiased PNGs and bare icons go through Qt's blending, which picks its code for the
// processor it runs on, so the same drawing can come out one or two steps apart in a few edge
// pixels from one machine to another. They are compared as pictures; every other file must match
// byte for byte.
struct PixelGap {
    int largest = 0;   // widest channel difference anywhere
    int differing = 0; // pixels with any difference
};

// A picture file, or a square of bare RGBA bytes (.rgba).
QImage picture(const QString& path) {
    if (!path.endsWith(QStringLiteral(".rgba"))) {
        return QImage(path);
    }
    const QByteArray bytes = QByteArray::fromStdString(scratch::readBytes(path.toStdString()));
    const int side = int(std::lround(std::sqrt(bytes.size() / 4.0)));
    if (qsizetype(side) * side * 4 != bytes.size()) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()), side, side, side * 4,
                  QImage::Format_RGBA8888)
        .copy();
}

PixelGap pixelGap(const QString& drawnPath, const QString& committedPath) {
    const QImage a = picture(drawnPath).convertToFormat(QImage::Format_ARGB32);
    const QImage b = picture(committedPath).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || a.size() != b.size()) {
        return {256, 0};
    }
    PixelGap gap;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            gap.largest = std::max(gap.largest, d);
            gap.differing += d > 0 ? 1 : 0;
        }
    }
    return gap;
}

// Everything in assets/ but the build file and the sources is the generator's output.
QStringList committedPictures() {
    const QDir dir(QStringLiteral(QUORVANE_ASSETS_DIR));
    return dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.ico"), QStringLiteral("*.png"),
                          QStringLiteral("*.rgba")},
                         QDir::Files, QDir::Name);
}

TEST(ArtGenerator, RedrawsExactlyTheCommittedPictures) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(QUORVANE_ARTGEN), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList drawn = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    const QStringList committed = committedPictures();
    EXPECT_EQ(drawn.size(), 99)
        << "84 tiles (28 at three sizes), 3 icon files, 9 PNGs and 3 bare window icons";
    ASSERT_EQ(drawn, committed);
    const QDir assets(QStringLiteral(QUORVANE_ASSETS_DIR));
    for (const QString& name : drawn) {
        if (name.endsWith(QStringLiteral(".png")) || name.endsWith(QStringLiteral(".rgba"))) {
            const PixelGap gap = pixelGap(out.filePath(name), assets.filePath(name));
            const QSize size = picture(out.filePath(name)).size();
            EXPECT_LE(gap.largest, 2)
                << name.toStdString() << " differs: run quorvane_artgen assets/ and commit";
            EXPECT_LE(gap.differing * 50, size.width() * size.height())
                << name.toStdString() << ": more than 2% of the pixels differ";
            continue;
        }
        EXPECT_EQ(scratch::readBytes(out.filePath(name).toStdString()),
                  scratch::readBytes(assets.filePath(name).toStdString()))
            << name.toStdString() << " differs: run quorvane_artgen assets/ and commit";
    }
}

} // namespace
