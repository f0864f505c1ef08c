// The committed pictures are what the generator draws: running it again gives the same bytes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in assets/ but the build file and the sources is the generator's output.
QStringList committedPictures() {
    const QDir dir(QStringLiteral(QUORVANE_ASSETS_DIR));
    return dir.entryList(
        {QStringLiteral("*.bmp"), QStringLiteral("*.ico"), QStringLiteral("*.png")}, QDir::Files,
        QDir::Name);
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
    EXPECT_EQ(drawn.size(), 65) << "56 tiles, 3 icon files and 6 PNGs";
    ASSERT_EQ(drawn, committed);
    for (const QString& name : drawn) {
        EXPECT_EQ(fileBytes(out.filePath(name)),
                  fileBytes(QDir(QStringLiteral(QUORVANE_ASSETS_DIR)).filePath(name)))
            << name.toStdString() << " differs: run quorvane_artgen assets/ and commit";
    }
}

} // namespace
