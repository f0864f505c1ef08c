// quorvane_artgen <dir>: draws every picture of the game and writes it into <dir>.
#include "ico_writer.h"
#include "icon_art.h"
#include "tile_frame.h"
#include "tiles.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace artgen;

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

bool writeImage(const QDir& dir, const QString& file, const QImage& image, const char* format) {
    if (!image.save(dir.filePath(file), format)) {
        err() << "cannot write " << dir.filePath(file) << Qt::endl;
        return false;
    }
    return true;
}

bool writeBytes(const QDir& dir, const QString& file, const QByteArray& bytes) {
    QFile out(dir.filePath(file));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        err() << "cannot write " << dir.filePath(file) << Qt::endl;
        return false;
    }
    return true;
}

// A picture's pixels as bytes R, G, B, A (not premultiplied), row by row: the same on every
// processor. Rows of four-byte pixels need no padding.
QByteArray rgbaBytes(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
}

// Qt writes a 32-bit picture without alpha as a 24-bit bitmap, bottom-up, uncompressed.
bool writeTiles(const QDir& dir) {
    bool ok = true;
    // Three sizes: the design's, and two and three times it for screens that scale. A screen
    // between two sizes takes the larger and scales it down.
    for (const int scale : {1, 2, 3}) {
        const QString suffix =
            scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@%1x.bmp").arg(scale);
        for (const Suit suit : {Suit::Characters, Suit::Circles, Suit::Bamboo}) {
            for (int value = 1; value <= 9; ++value) {
                ok &= writeImage(dir, faceName(suit, value) + suffix, tileFace(suit, value, scale),
                                 "BMP");
            }
        }
        ok &= writeImage(dir, kBackName + suffix, tileBack(scale), "BMP");
    }
    return ok;
}

bool writeIcons(const QDir& dir) {
    bool ok = true;
    for (const Icon icon : {Icon::Bulb, Icon::Warning, Icon::Info}) {
        const QString name = iconName(icon);
        ok &= writeBytes(dir, name + QStringLiteral(".ico"),
                         encodeIcon16({drawIcon(icon, 32, IconStyle::Palette),
                                       drawIcon(icon, 16, IconStyle::Palette)}));
        ok &= writeImage(dir, name + QStringLiteral("@2x.png"),
                         drawIcon(icon, 64, IconStyle::TrueColour), "PNG");
    }
    // The window's icon, set as the window is about to show: the icon file's two pictures and
    // the 64-pixel one, as bare RGBA bytes that the game takes as they are, with no decoder.
    ok &= writeBytes(dir, QStringLiteral("bulb-16.rgba"),
                     rgbaBytes(drawIcon(Icon::Bulb, 16, IconStyle::Palette)));
    ok &= writeBytes(dir, QStringLiteral("bulb-32.rgba"),
                     rgbaBytes(drawIcon(Icon::Bulb, 32, IconStyle::Palette)));
    ok &= writeBytes(dir, QStringLiteral("bulb-64.rgba"),
                     rgbaBytes(drawIcon(Icon::Bulb, 64, IconStyle::TrueColour)));
    // The desktop's icon theme takes the bulb at its usual sizes, 128 for software centres;
    // the browser edition's manifest at 192 and 512, the sizes a home screen asks for.
    for (const int size : {16, 32, 64, 128, 192, 512}) {
        ok &= writeImage(dir, QStringLiteral("quorvane-%1.png").arg(size),
                         drawIcon(Icon::Bulb, size, IconStyle::TrueColour), "PNG");
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen; the offscreen platform keeps the output the same
    // whatever display the tool is started from.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err() << "usage: quorvane_artgen <output directory>" << Qt::endl;
        return 2;
    }
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("IPAMincho")) &&
        !families.contains(QStringLiteral("IPAmjMincho"))) {
        err() << "the IPAMincho font is missing (Debian: fonts-ipafont-mincho)" << Qt::endl;
        return 1;
    }
    const QDir dir(args.at(1));
    if (!QDir().mkpath(dir.path())) {
        err() << "cannot create " << dir.path() << Qt::endl;
        return 1;
    }
    const bool ok = writeTiles(dir) && writeIcons(dir);
    return ok ? 0 : 1;
}
