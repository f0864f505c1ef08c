// Test entry point for widget tests: offscreen platform, one QApplication.
#include "ui/desktop_style.h"
#include "ui/fonts.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::installDesktopStyle();
    ui::installFontFallbacks();
    // Tests close many main windows; none of them may end the event loops of later tests.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
