// The focus frame, pixel for pixel: the board looks as it always did until a key moves the focus
// into the row of tiles; then a black ring stands on the edge of the focused tile, inside its
// picture, and its neighbours stay as they are; the next mouse press takes the ring away.
#include "support/window_controls.h"
#include "ui/focus_ring.h"
#include "ui/main_window.h"
#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace {

using window_controls::agari;
using window_controls::tile;

constexpr int kRing = 3; // pixels of the ring, from the picture's edge inwards

class FocusFrame : public testing::Test {
  protected:
    void SetUp() override {
        window.placeTiles();
        // A deal in circles: the tiles take input, as in a game.
        for (int slot = 0; slot < 14; ++slot) {
            window.showFace(slot, slot % 9 + 1, 1);
        }
        window.setCaption(ui::Caption::Label1, QStringLiteral("300"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        plain = board();
    }

    // The board as it is drawn now, with everything on it.
    QImage board() {
        QApplication::processEvents();
        return window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void type(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), key, mods);
    }

    // `base` with the ring around the tile in `slot` painted over it.
    QImage ringed(const QImage& base, int slot) {
        QImage out = base;
        const QRect picture = tile(window, slot)->geometry();
        QPainter p(&out);
        p.setClipRegion(QRegion(picture) - QRegion(picture.adjusted(kRing, kRing, -kRing, -kRing)));
        p.fillRect(out.rect(), Qt::black);
        return out;
    }

    // The pixels where two pictures of the board differ, as a rectangle; empty when none.
    static std::string difference(const QImage& a, const QImage& b) {
        const QRect r = changed(a, b);
        return r.isEmpty() ? "" : describe(r);
    }

    static QRect changed(const QImage& a, const QImage& b) {
        QRect r;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    r |= QRect(x, y, 1, 1);
                }
            }
        }
        return r;
    }

    static std::string describe(const QRect& r) {
        return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at (" +
               std::to_string(r.x()) + ", " + std::to_string(r.y()) + ")";
    }

    void expectOnlyAgariMarked() {
        const QRect marked = changed(board(), plain);
        EXPECT_FALSE(marked.isEmpty());
        EXPECT_TRUE(agari(window)->geometry().contains(marked)) << describe(marked);
    }

    ui::MainWindow window;
    QImage plain;
};

TEST_F(FocusFrame, TheMouseAloneNeverChangesTheBoard) {
    for (const int slot : {3, 0, 13}) {
        QTest::mousePress(tile(window, slot), Qt::LeftButton, Qt::NoModifier, QPoint(15, 19));
        QTest::mouseRelease(tile(window, slot), Qt::LeftButton, Qt::NoModifier, QPoint(15, 19));
        EXPECT_EQ(difference(board(), plain), "") << "after a press on Te" << slot;
    }
    QTest::mouseClick(window.centralWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(425, 40));
    EXPECT_EQ(difference(board(), plain), "");
    EXPECT_TRUE(agari(window)->hasFocus()) << "a tile never takes the focus from the mouse";
    // Around the row, the dark green board: no ring anywhere.
    for (int x = 18; x < 474; ++x) {
        for (const int y : {23, 24, 63, 64}) {
            ASSERT_EQ(plain.pixelColor(x, y), QColor(0, 128, 0)) << x << ", " << y;
        }
    }
}

TEST_F(FocusFrame, AKeyShowsTheRingAndTheNextMousePressTakesItAway) {
    type(Qt::Key_Tab);
    EXPECT_EQ(difference(board(), ringed(plain, 1)), "") << "on Te(1), its middle unchanged";
    type(Qt::Key_Right);
    EXPECT_EQ(difference(board(), ringed(plain, 2)), "");
    type(Qt::Key_End);
    EXPECT_EQ(difference(board(), ringed(plain, 0)), "") << "the drawn tile at the right";

    // A press of any mouse button anywhere in the window, on a tile too.
    QTest::mousePress(tile(window, 5), Qt::RightButton, Qt::NoModifier, QPoint(15, 19));
    QTest::mouseRelease(tile(window, 5), Qt::RightButton, Qt::NoModifier, QPoint(15, 19));
    EXPECT_EQ(difference(board(), plain), "");
    EXPECT_EQ(window.focusWidget(), tile(window, 0)) << "the focus itself stays in the row";

    // Back to agari: the desktop's keyboard focus mark on the button, there and nowhere else,
    // until the next mouse press.
    type(Qt::Key_Tab);
    expectOnlyAgariMarked();
    QTest::mousePress(tile(window, 5), Qt::LeftButton, Qt::NoModifier, QPoint(15, 19));
    EXPECT_EQ(difference(board(), plain), "");
    // Into the row again: the ring comes back where the focus was.
    type(Qt::Key_Tab);
    EXPECT_EQ(difference(board(), ringed(plain, 0)), "");
    QTest::mouseClick(window.centralWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 90));
    EXPECT_EQ(difference(board(), plain), "");
}

TEST_F(FocusFrame, TheRingGoesWithTheInputOfItsTile) {
    type(Qt::Key_Tab);
    type(Qt::Key_Right);
    ASSERT_EQ(difference(board(), ringed(plain, 2)), "");
    // The end of a game: every tile disabled, still showing its picture; the focus is agari's,
    // marked as the keyboard's.
    for (int slot = 0; slot < 14; ++slot) {
        window.setTileEnabled(slot, false);
    }
    expectOnlyAgariMarked();
    EXPECT_EQ(window.focusWidget(), agari(window));
}

} // namespace

namespace {

// The marks of the keyboard focus as the window's own pixels show them, under a light and a dark
// desktop: each stands out from what lies around it by the 3:1 a mark needs, and the tiles
// beside the focused one keep every pixel.
struct Desktop {
    const char* name;
    QPalette palette;
};

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QColor pixelAt(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

TEST(FocusMarks, StandOutUnderALightAndADarkDesktop) {
    const QPalette original = QApplication::palette();
    for (const Desktop& desktop : {Desktop{"light", QApplication::style()->standardPalette()},
                                   Desktop{"dark", darkPalette()}}) {
        SCOPED_TRACE(desktop.name);
        QApplication::setPalette(desktop.palette);
        ui::MainWindow window;
        window.placeTiles();
        for (int slot = 0; slot < 14; ++slot) {
            window.showFace(slot, slot % 9 + 1, slot % 3);
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto shot = [&window] {
            QApplication::processEvents();
            return window.screen()
                ->grabWindow(window.winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto inWindow = [&window](const QWidget* w) {
            return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
        };
        const QImage before = shot();

        // Te(2), between Te(1) and Te(3).
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
        const QImage ringed = shot();
        const QRect t = inWindow(tile(window, 2));
        const QColor ring = pixelAt(ringed, t.topLeft() + QPoint(1, kRing - 1));
        const QColor felt = pixelAt(ringed, QPoint(t.center().x(), t.top() - 1));
        const QColor face = pixelAt(ringed, t.topLeft() + QPoint(kRing, kRing));
        EXPECT_EQ(felt, QColor(0, 128, 0));
        EXPECT_GE(ui::contrastRatio(ring, felt), 3.0) << ring.name().toStdString();
        EXPECT_GE(ui::contrastRatio(ring, face), 3.0) << face.name().toStdString();
        for (const int neighbour : {1, 3}) {
            const QRect n = inWindow(tile(window, neighbour));
            EXPECT_EQ(ringed.copy(n), before.copy(n)) << "Te(" << neighbour << ") painted over";
        }

        // Back to agari: a ring inside the button, against the button's face.
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(agari(window)->hasFocus());
        const QImage marked = shot();
        const QRect b = inWindow(agari(window));
        QRect changed;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                if (marked.pixel(x, y) != before.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
        ASSERT_FALSE(changed.isEmpty()) << "agari shows no mark";
        EXPECT_TRUE(b.contains(changed));
        // Along the middle row from the left edge: the innermost pixel the mark changed, two
        // pixels wide, against the face that stays just inside it.
        const int midY = b.center().y();
        int inner = -1;
        for (int x = b.left(); x < b.center().x(); ++x) {
            if (marked.pixel(x, midY) != before.pixel(x, midY)) {
                inner = x;
            }
        }
        ASSERT_GT(inner, b.left()) << "the mark stands inside the button's edge";
        const QColor buttonRing = pixelAt(marked, QPoint(inner, midY));
        const QColor buttonFace = pixelAt(marked, QPoint(inner + 1, midY));
        EXPECT_EQ(pixelAt(marked, QPoint(inner - 1, midY)), buttonRing) << "two pixels wide";
        EXPECT_GE(ui::contrastRatio(buttonRing, buttonFace), 3.0)
            << buttonRing.name().toStdString() << " on " << buttonFace.name().toStdString();
    }
    QApplication::setPalette(original);
}

TEST(FocusMarks, ContrastOfKnownColours) {
    EXPECT_NEAR(ui::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ui::contrastRatio(QColor(0, 128, 0), Qt::black), 4.09, 0.01);
    EXPECT_NEAR(ui::contrastRatio(QColor(48, 140, 198), QColor(0, 128, 0)), 1.39, 0.01);
    EXPECT_EQ(ui::inkAgainst(QColor(0xef, 0xef, 0xef)), QColor(Qt::black));
    EXPECT_EQ(ui::inkAgainst(QColor(0x3a, 0x3a, 0x3a)), QColor(Qt::white));
}

} // namespace
