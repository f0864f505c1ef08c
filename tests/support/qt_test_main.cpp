// Test entry point for widget tests: offscreen platform, one QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "ui/fonts.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::installFontFallbacks();
    return RUN_ALL_TESTS();
}
