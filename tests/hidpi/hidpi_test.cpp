// The window at the device pixel ratio of the run (QT_SCALE_FACTOR, 1 or 2): the layout stays in
// logical pixels, tiles and icons come from the art drawn for that ratio and are copied pixel for
// pixel, and text is drawn at the ratio rather than enlarged.
#include "dialog_kinds.h"
#include "modal_run.h"
#include "support/window_controls.h"
#include "ui/dialogs/exec_presenter.h"
#include "ui/main_window.h"
#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const char* const kSetPrefixes[3] = {"mai", "pai", "sai"};

qreal requestedRatio() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor == nullptr ? 1.0 : std::atof(factor);
}

bool doubled(qreal ratio) {
    return ratio >= 1.5;
}

QString assetPath(const QString& file) {
    return QStringLiteral(QUORVANE_ASSETS_DIR "/") + file;
}

// The committed art the game must show at `ratio`.
QImage committedTile(const QString& name, qreal ratio) {
    return QImage(assetPath(name + (doubled(ratio) ? "@2x.bmp" : ".bmp")))
        .convertToFormat(QImage::Format_ARGB32);
}

QImage committedIcon(const QString& name, qreal ratio) {
    if (doubled(ratio)) {
        return QImage(assetPath(name + "@2x.png")).convertToFormat(QImage::Format_ARGB32);
    }
    QImageReader reader(assetPath(name + ".ico"));
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.width() == 32) {
            return image.convertToFormat(QImage::Format_ARGB32);
        }
    }
    return {};
}

// What a widget shows, in device pixels.
QImage rendered(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QRect devicePixels(const QRect& logical, qreal ratio) {
    return QRect((logical.topLeft().toPointF() * ratio).toPoint(),
                 (logical.size().toSizeF() * ratio).toSize());
}

// Every opaque pixel of `art` is the same in `shown`; the count of pixels compared.
int differingOpaquePixels(const QImage& shown, const QImage& art, int* compared = nullptr) {
    if (shown.size() != art.size()) {
        return -1;
    }
    int differing = 0;
    int opaque = 0;
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            if (qAlpha(art.pixel(x, y)) == 255) {
                ++opaque;
                differing += (shown.pixel(x, y) & 0xFFFFFF) != (art.pixel(x, y) & 0xFFFFFF);
            }
        }
    }
    if (compared != nullptr) {
        *compared = opaque;
    }
    return differing;
}

// True when the picture is a smaller one blown up: every aligned 2 x 2 block is of one colour.
bool blownUp(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                image.pixel(x + 1, y + 1) != p) {
                return false;
            }
        }
    }
    return true;
}

class HighDpi : public testing::Test {
  protected:
    void SetUp() override {
        ratio = requestedRatio();
        window = std::make_unique<ui::MainWindow>();
        window->placeTiles();
        for (int slot = 0; slot < 14; ++slot) {
            window->showBack(slot);
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QLabel* label1() const {
        return window_controls::named<QLabel>(*window, QStringLiteral("Label1"));
    }

    qreal ratio = 1.0;
    std::unique_ptr<ui::MainWindow> window;
};

TEST_F(HighDpi, TheScreenHasTheRatioOfTheRun) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio);
    EXPECT_EQ(window->devicePixelRatioF(), ratio);
}

TEST_F(HighDpi, LayoutStaysInLogicalPixels) {
    EXPECT_EQ(window->centralWidget()->size(), QSize(491, 165));
    for (int slot = 0; slot < 14; ++slot) {
        const QPoint origin = slot == 0 ? QPoint(441, 25) : QPoint(30 * slot - 9, 25);
        EXPECT_EQ(window_controls::tile(*window, slot)->geometry(), QRect(origin, QSize(30, 38)))
            << slot;
    }
    EXPECT_EQ(label1()->geometry(), QRect(286, 112, 57, 35));
    EXPECT_EQ(window_controls::named<ui::PressButton>(*window, QStringLiteral("agari"))->geometry(),
              QRect(376, 104, 97, 41));
    // The board is drawn with ratio times as many pixels each way.
    EXPECT_EQ(rendered(*window->centralWidget()).size(), QSize(491, 165) * ratio);
}

TEST_F(HighDpi, EveryTileShowsTheArtOfTheRatio) {
    // Each set in turn, the nine faces in slots 1 to 9 and the back in slot 0.
    for (int set = 0; set < 3; ++set) {
        window->showBack(0);
        for (int value = 1; value <= 9; ++value) {
            window->showFace(value, value, set);
        }
        const QImage board = rendered(*window->centralWidget());
        for (int slot = 0; slot <= 9; ++slot) {
            const QString name =
                slot == 0 ? QStringLiteral("paiura")
                          : QString::fromLatin1(kSetPrefixes[set]) + QString::number(slot);
            const ui::TilePicture* tile = window_controls::tile(*window, slot);
            EXPECT_EQ(tile->picture().size(), QSize(30, 38) * (doubled(ratio) ? 2 : 1))
                << name.toStdString();
            const QImage art = committedTile(name, ratio);
            ASSERT_FALSE(art.isNull()) << name.toStdString();
            const QImage shown = board.copy(devicePixels(tile->geometry(), ratio));
            EXPECT_EQ(differingOpaquePixels(shown, art), 0) << name.toStdString();
            if (doubled(ratio) && slot != 0) {
                // Otherwise an enlarged small bitmap would pass the comparison above. (The
                // back is plain enough that its doubled art is exactly that.)
                EXPECT_FALSE(blownUp(art)) << name.toStdString();
            }
        }
    }
}

TEST_F(HighDpi, LabelTextIsDrawnAtTheRatio) {
    window->setCaption(ui::Caption::Label1, QStringLiteral("300"));
    window->setTextColour(ui::Caption::Label1, ui::kBrightGreen);
    const QImage label = rendered(*label1());
    ASSERT_EQ(label.size(), label1()->size() * ratio);
    // The ink of the digits: every pixel that is not the dark green back.
    QRect ink;
    for (int y = 0; y < label.height(); ++y) {
        for (int x = 0; x < label.width(); ++x) {
            if ((label.pixel(x, y) & 0xFFFFFF) != 0x008000) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    const QRect glyphs = label1()->fontMetrics().tightBoundingRect(QStringLiteral("300"));
    EXPECT_NEAR(ink.height(), glyphs.height() * ratio, 2 * ratio);
    if (doubled(ratio)) {
        EXPECT_FALSE(blownUp(label.copy(ink))) << "text enlarged from ratio 1";
    }
}

TEST_F(HighDpi, DialogIconsShowTheArtOfTheRatio) {
    ui::ExecPresenter presenter(*window);
    for (const dialogs_test::DialogKind& kind : dialogs_test::dialogKinds()) {
        if (kind.picture.isEmpty()) {
            continue; // the score table has no picture
        }
        SCOPED_TRACE(kind.name);
        const auto run = dialogs_test::runModal(
            [&] { kind.show(presenter); },
            [&](QDialog& dialog) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                EXPECT_EQ(dialog.devicePixelRatioF(), ratio);
                auto* icon = dialog.findChild<QLabel*>(QStringLiteral("Image1"));
                ASSERT_NE(icon, nullptr);
                EXPECT_EQ(icon->size(), QSize(32, 32));
                const QImage art = committedIcon(kind.picture, ratio);
                ASSERT_EQ(art.size(), QSize(32, 32) * ratio);
                int compared = 0;
                EXPECT_EQ(differingOpaquePixels(rendered(*icon), art, &compared), 0);
                EXPECT_GT(compared, art.width() * art.height() / 8);
                // The dialog as a whole is drawn at the ratio too.
                EXPECT_EQ(rendered(dialog).size(), dialog.size() * ratio);
            });
        EXPECT_TRUE(run.opened);
    }
}

} // namespace
