// The focus frame, pixel for pixel: the board looks as it always did until a key moves the focus
// into the row of tiles; then a ring stands around the focused tile, whose picture stays as it
// is; the next mouse press takes the ring away.
#include "support/window_controls.h"
#include "ui/main_window.h"
#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace {

using window_controls::agari;
using window_controls::tile;

constexpr int kRing = 2; // pixels of the ring outside the picture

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
        const QColor colour = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
        p.setClipRegion(QRegion(picture.adjusted(-kRing, -kRing, kRing, kRing)) - picture);
        p.fillRect(out.rect(), colour);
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
    EXPECT_EQ(difference(board(), ringed(plain, 1)), "") << "around Te(1), the picture unchanged";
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
