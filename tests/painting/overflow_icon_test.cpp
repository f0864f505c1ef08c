// The menu bar's overflow button, on a bar too narrow for its menus: the game's style leaves its
// icon until it is drawn, and then it is the desktop style's own, pixel for pixel.
#include "ui/desktop_style.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A bar with the game's menus and more, 80 pixels wide: most of them go behind the button.
std::unique_ptr<QMenuBar> narrowBar() {
    auto bar = std::make_unique<QMenuBar>();
    for (const char* title : {"ゲーム(&G)", "バージョン情報(&A)", "表示(&V)", "ヘルプ(&H)"}) {
        bar->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("項目"));
    }
    bar->setFixedWidth(80);
    return bar;
}

QImage shown(QMenuBar& bar) {
    bar.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QApplication::processEvents();
    const auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(overflow != nullptr && overflow->isVisible()) << "the overflow button shows";
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(MenuBarOverflow, ItsIconIsTheDesktopStylesOwnWhenDrawn) {
    ASSERT_NE(qobject_cast<QProxyStyle*>(QApplication::style()), nullptr)
        << "the game's style is installed";
    auto ours = narrowBar();
    auto desktops = narrowBar();
    QStyle* desktop = QStyleFactory::create(ui::desktopStyleName());
    ASSERT_NE(desktop, nullptr) << ui::desktopStyleName().toStdString();
    desktop->setParent(desktops.get());
    desktops->setStyle(desktop);

    const QImage a = shown(*ours);
    const QImage b = shown(*desktops);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b) << "the bar with the game's style differs from the desktop's";

    // The icon itself, at the sizes and ratios it may be asked for.
    const QIcon icon =
        ours->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))->icon();
    const QIcon own = desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(icon.isNull());
    for (const int side : {12, 16, 24, 32}) {
        for (const qreal ratio : {1.0, 1.25, 2.0}) {
            SCOPED_TRACE(testing::Message() << side << " px at " << ratio);
            const QPixmap mine = icon.pixmap(QSize(side, side), ratio);
            const QPixmap theirs = own.pixmap(QSize(side, side), ratio);
            EXPECT_EQ(mine.size(), theirs.size());
            EXPECT_EQ(mine.devicePixelRatio(), theirs.devicePixelRatio());
            EXPECT_TRUE(mine.toImage() == theirs.toImage());
        }
    }
}

// The style underneath is the one the player's desktop or -style option asks for: Fusion on the
// tests' platform, which has no desktop of its own, or the one named in QUORVANE_STYLE_ASKED when
// the test runs with a -style option.
TEST(DesktopStyle, TheStyleUnderneathIsTheOneAskedFor) {
    const char* asked = std::getenv("QUORVANE_STYLE_ASKED");
    EXPECT_EQ(ui::desktopStyleName().toLower().toStdString(), asked != nullptr ? asked : "fusion");
}

} // namespace
