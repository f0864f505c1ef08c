// The running game comes forward when started again: the modal dialog open over it, else its
// main window, shown again if it was minimized.
#include "app/bring_forward.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace app {
namespace {

struct Case {
    const char* how;
    bool minimized;
    bool dialogOpen;
};

TEST(BringForward, WhatComesForwardIsWhatThePlayerWorksIn) {
    const Case cases[] = {
        {"the window behind another", false, false},
        {"the window minimized", true, false},
        {"a dialog open over the window", false, true},
        {"a dialog open over the minimized window", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QMainWindow window;
        window.show();
        QDialog dialog(&window);
        if (c.dialogOpen) {
            // As exec() shows the game's dialogs.
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
        }
        // Another program's window has the focus.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        if (c.minimized) {
            window.showMinimized();
        }

        bringForward(window);
        QWidget* expected = c.dialogOpen ? static_cast<QWidget*>(&dialog) : &window;
        EXPECT_TRUE(QTest::qWaitForWindowActive(expected));
        EXPECT_EQ(QApplication::activeWindow(), expected);
        EXPECT_FALSE(window.isMinimized());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(dialog.isVisible(), c.dialogOpen) << "the dialog stays open, and only it";
    }
}

} // namespace
} // namespace app
