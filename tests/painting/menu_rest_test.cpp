// The menu bar while the version dialog is open: back at rest, whether the item was clicked or
// chosen by its access key, as the player sees it under the dialog.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

QImage barPixels(ui::MainWindow& window) {
    return window.menuBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(MenuBar, AtRestWhileTheVersionDialogIsOpen) {
    const struct {
        const char* how;
        std::function<void(ui::MainWindow&)> choose;
    } ways[] = {
        {"Alt+A",
         [](ui::MainWindow& w) { QTest::keyClick(w.windowHandle(), Qt::Key_A, Qt::AltModifier); }},
        {"a click",
         [](ui::MainWindow& w) {
             QAction* mnuVer = w.findChild<QAction*>(QStringLiteral("mnuVer"));
             const QPoint at = w.menuBar()->actionGeometry(mnuVer).center();
             QTest::mouseClick(w.menuBar(), Qt::LeftButton, Qt::NoModifier, at);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ui::MainWindow window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
        const QImage atRest = barPixels(window);
        int shown = 0;
        // The handler waits on the dialog: what the bar shows meanwhile is read inside it.
        QObject::connect(&window, &ui::MainWindow::versionChosen, [&] {
            ++shown;
            EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
            QApplication::processEvents();
            EXPECT_EQ(barPixels(window), atRest) << "an item still lit";
        });
        way.choose(window);
        EXPECT_EQ(shown, 1);
    }
}

} // namespace
