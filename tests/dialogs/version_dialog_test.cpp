// The version dialog, asked for through the game's presenter: its design and its two lines.
#include "assets/pictures.h"
#include "dialog_checks.h"
#include "modal_run.h"
#include "qt_printers.h"
#include "ui/dialogs/exec_presenter.h"
#include "ui/dialogs/version_dialog.h"
#include "ui/fonts.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using dialogs_test::expectDesignLabel;
using dialogs_test::labelNamed;

TEST(VersionDialog, HasItsDesign) {
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    const auto run = dialogs_test::runModal(
        [&] { presenter.showVersion([] {}); },
        [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quorvaneのバージョン情報"));
            // Unlike the score table, whose height depends on its font, this frame is checked
            // against a fixed 274 by 77.
            dialogs_test::expectDialogFrame(dialog, &owner, QSize(274, 77));
            EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());

            const auto* picture = dialog.findChild<QLabel*>(QStringLiteral("Image1"));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->geometry(), QRect(8, 8, 32, 32));
            // The picture is 32 by 32 in logical pixels whatever the screen's ratio, and its
            // pixels match the bulb icon drawn at the dialog's own ratio.
            EXPECT_EQ(picture->pixmap().deviceIndependentSize(), QSizeF(32, 32));
            EXPECT_EQ(
                picture->pixmap().toImage(),
                assets::iconPicture(QStringLiteral("bulb"), dialog.devicePixelRatioF()).toImage());

            const QLabel* version = labelNamed(dialog, QStringLiteral("Label1"));
            expectDesignLabel(version, Qt::AlignLeft);
            // This rectangle and the notice's are twips converted at 15 per pixel; for example, an
            // x of 840 twips becomes 56.
            EXPECT_EQ(version->geometry(), QRect(56, 16, 137, 17));
            EXPECT_EQ(version->text(), QStringLiteral("Quorvane  Version 4.5"));
            EXPECT_EQ(version->font().families().front(), ui::kPGothic);
            EXPECT_EQ(version->font().pointSizeF(), 9);
            EXPECT_TRUE(version->font().bold());

            const QLabel* notice = labelNamed(dialog, QStringLiteral("Label2"));
            expectDesignLabel(notice, Qt::AlignLeft);
            // Starting at x 56, the 233-pixel label ends at 289, past the dialog's width of 274.
            // Only its text has to stay inside.
            EXPECT_EQ(notice->geometry(), QRect(56, 48, 233, 17));
            EXPECT_EQ(notice->text(), ui::kVersionNotice);
            // The notice must carry the dialog's font, unlike the bold version line above it.
            EXPECT_EQ(notice->font(), dialog.font());

            for (const QLabel* label : {version, notice}) {
                SCOPED_TRACE(label->objectName().toStdString());
                // This is the width of the text on a single line. The check below takes the nearer
                // of the label's right edge and the dialog's, which is 274 for the notice.
                const qreal width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
                // Both lines wholly in sight: the notice label runs past the dialog's right edge,
                // its text must not.
                EXPECT_LE(label->x() + width,
                          std::min(label->geometry().right() + 1, dialog.width()));
                // The same height at the label's width as at 10000 pixels means the line does not
                // wrap.
                EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(10000));
                EXPECT_LE(label->heightForWidth(label->width()), label->height());
            }
        });
    // This is checked after the call, because runModal fills run only once show has returned.
    EXPECT_TRUE(run.opened);
}

} // namespace
