// Checks shared by the dialog tests: the frame every dialog has and the look of its labels.
#pragma once

#include "ui/fonts.h"

#include <QDialog>
#include <QLabel>
#include <QString>
#include <gtest/gtest.h>

namespace dialogs_test {

// Fixed size, title bar with a close button only, parented dialog, modal.
inline void expectDialogFrame(const QDialog& dialog, const QWidget* owner, QSize client) {
    EXPECT_EQ(dialog.size(), client);
    EXPECT_EQ(dialog.minimumSize(), client);
    EXPECT_EQ(dialog.maximumSize(), client);
    EXPECT_EQ(dialog.parentWidget(), owner);
    EXPECT_TRUE(dialog.isModal());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    // The dialog font of a Japanese desktop.
    EXPECT_EQ(dialog.font().families().front(), ui::kPGothic);
    EXPECT_EQ(dialog.font().pointSizeF(), 9);
    EXPECT_FALSE(dialog.font().bold());
}

// A design label: opaque, no border, fixed, plain text from the top, wrapping.
inline void expectDesignLabel(const QLabel* label, Qt::Alignment horizontal) {
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), horizontal | Qt::AlignTop);
    EXPECT_EQ(label->minimumSize(), label->maximumSize());
    EXPECT_EQ(label->size(), label->minimumSize());
}

inline const QLabel* labelNamed(const QDialog& dialog, const QString& name) {
    return dialog.findChild<QLabel*>(name);
}

} // namespace dialogs_test
