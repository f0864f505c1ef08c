// The game-over and clear dialogs: their design, their message and every way they close.
#include "dialog_checks.h"
#include "modal_run.h"
#include "qt_printers.h"
#include "ui/dialogs/clear_dialog.h"
#include "ui/dialogs/dialog_icon.h"
#include "ui/dialogs/game_over_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using dialogs_test::expectDesignLabel;
using dialogs_test::labelNamed;
using dialogs_test::runModal;

TEST(GameOverDialog, HasItsDesign) {
    QWidget owner;
    ui::GameOverDialog dialog(&owner);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("\u3000ゲームオーバー(0点)"));
    EXPECT_EQ(dialog.windowTitle().front(), QChar(0x3000));
    // No message yet: the label as designed, at least as high as three lines need.
    dialogs_test::expectDialogFrame(dialog, &owner, dialog.size());
    EXPECT_GE(dialog.width(), 181);
    EXPECT_EQ(dialog.height(), 97);

    const auto* picture = dialog.findChild<ui::DialogIcon*>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(16, 17, 32, 32));
    EXPECT_EQ(picture->pictureName(), QStringLiteral("warning"));
    EXPECT_EQ(picture->pixmap().deviceIndependentSize(), QSizeF(32, 32));

    const QLabel* label = labelNamed(dialog, QStringLiteral("Label1"));
    expectDesignLabel(label, Qt::AlignLeft);
    EXPECT_EQ(label->pos(), QPoint(58, 15));
    EXPECT_GE(label->width(), 123);
    EXPECT_GE(label->height(), 35);
    EXPECT_EQ(label->geometry().right() + 1, dialog.width());
    EXPECT_TRUE(label->text().isEmpty());

    const auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_EQ(ok, &dialog.okButton());
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->geometry(), QRect(56, 64, 81, 25));
}

TEST(ClearDialog, HasItsDesign) {
    QWidget owner;
    ui::ClearDialog dialog(&owner);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("クリアー"));
    // No message yet: the design's label already holds three lines in the dialog font.
    dialogs_test::expectDialogFrame(dialog, &owner, QSize(188, 108));

    const auto* picture = dialog.findChild<ui::DialogIcon*>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(16, 17, 32, 32));
    EXPECT_EQ(picture->pictureName(), QStringLiteral("info"));
    EXPECT_EQ(picture->pixmap().deviceIndependentSize(), QSizeF(32, 32));

    const QLabel* label = labelNamed(dialog, QStringLiteral("Label1"));
    expectDesignLabel(label, Qt::AlignLeft);
    EXPECT_EQ(label->geometry(), QRect(56, 20, 121, 41));
    EXPECT_TRUE(label->text().isEmpty());

    const auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_EQ(ok, &dialog.okButton());
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->geometry(), QRect(56, 72, 81, 25));
}

// The longest messages each dialog gets, and longer ones that a change of the game's texts could
// bring: every line stays whole and in sight.
struct FitCase {
    const char* name;
    bool gameOver;
    const char* message;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

const FitCase kFitCases[] = {
    {"NineWaits", true, "上がっていません。\r\n\r\n待ち： 1 2 3 4 5 6 7 8 9"},
    {"NoWaits", true, "上がっていません。\r\n\r\nノーテンです。"},
    {"SevenPairs", true, "上がっています。\r\n\r\n11 22 33 44 55 66 77 "},
    {"FourMelds", true, "上がっています。\r\n\r\n11 123 456 789 999"},
    {"WallUsedUp", true, "\r\nツモがありません。"},
    {"NextRankHint", false, "あなたは一級です。\r\n次回300点でランクが\r\n上がります。"},
    {"Congratulation", false, "おめでとうございます。\r\nあなたは九段です。"},
    {"Master", false, "おめでとうございます。\r\nあなたは名人です。"},
    {"LongerThanAnyWaits", true,
     "上がっていません。\r\n\r\n待ち： 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"},
    {"LongerThanAnyRank", false,
     "あなたは一級です。\r\n次回300点で、もう一つ上のランクが\r\n上がります。"},
};

class MessageFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(MessageFitTest, WholeMessageInSight) {
    const FitCase& c = GetParam();
    std::unique_ptr<ui::MessageDialog> dialog;
    if (c.gameOver) {
        dialog = std::make_unique<ui::GameOverDialog>(nullptr);
    } else {
        dialog = std::make_unique<ui::ClearDialog>(nullptr);
    }
    dialog->setMessage(QString::fromUtf8(c.message));
    const QLabel* label = labelNamed(*dialog, QStringLiteral("Label1"));
    // No line wraps, and all lines fit the label's height.
    EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(10000));
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_TRUE(dialog->rect().contains(label->geometry()));
    EXPECT_LT(label->geometry().bottom(), dialog->okButton().y());
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageFitTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both dialogs, made afresh for every case.
struct DialogKind {
    const char* name;
    std::function<std::unique_ptr<ui::MessageDialog>(QWidget*)> make;
};

void PrintTo(const DialogKind& c, std::ostream* out) {
    *out << c.name;
}

const DialogKind kKinds[] = {
    {"GameOver", [](QWidget* owner) { return std::make_unique<ui::GameOverDialog>(owner); }},
    {"cle", [](QWidget* owner) { return std::make_unique<ui::ClearDialog>(owner); }},
};

class MessageDialogTest : public ::testing::TestWithParam<DialogKind> {};

TEST_P(MessageDialogTest, MessageBreaksAtEachCrLf) {
    const auto dialog = GetParam().make(nullptr);
    const QString message =
        QStringLiteral("あなたは十級です。\r\n次回50点でランクが\r\n上がります。");
    dialog->setMessage(message);
    EXPECT_EQ(dialog->message(), message);
    EXPECT_EQ(labelNamed(*dialog, QStringLiteral("Label1"))->text(),
              QStringLiteral("あなたは十級です。\n次回50点でランクが\n上がります。"));
}

TEST_P(MessageDialogTest, LongMessageKeepsTheLabelSize) {
    const auto dialog = GetParam().make(nullptr);
    const QLabel* label = labelNamed(*dialog, QStringLiteral("Label1"));
    const QSize fitted = label->size();
    dialog->setMessage(
        QStringLiteral("一\r\n二\r\n三\r\n四\r\n五\r\n六 six words that are far too long"));
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(label->size(), fitted);
    EXPECT_EQ(dialog->size(), dialog->minimumSize());
    // More text than fits: the label cuts it off rather than growing.
    EXPECT_GT(label->heightForWidth(label->width()), label->height());
    dialog->hide();
}

TEST_P(MessageDialogTest, OkHasTheFocusWhenShown) {
    QWidget owner;
    const auto dialog = GetParam().make(&owner);
    QWidget* focused = nullptr;
    const auto run = runModal(*dialog, [&](QDialog& d) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        focused = QApplication::focusWidget();
    });
    EXPECT_TRUE(run.wasActiveModal);
    EXPECT_EQ(focused, &dialog->okButton());
}

// One way of trying to close a shown dialog, and whether it must close.
struct CloseCase {
    const char* name;
    std::function<void(ui::MessageDialog&)> act;
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

void keyToFocus(QDialog& dialog, Qt::Key key) {
    QTest::keyClick(dialog.windowHandle(), key);
}

const CloseCase kCloseCases[] = {
    {"ClickOnOk", [](ui::MessageDialog& d) { QTest::mouseClick(&d.okButton(), Qt::LeftButton); },
     true},
    {"Return", [](ui::MessageDialog& d) { keyToFocus(d, Qt::Key_Return); }, true},
    {"Enter", [](ui::MessageDialog& d) { keyToFocus(d, Qt::Key_Enter); }, true},
    {"Space", [](ui::MessageDialog& d) { keyToFocus(d, Qt::Key_Space); }, true},
    {"CloseButton", [](ui::MessageDialog& d) { d.windowHandle()->close(); }, true},
    {"WidgetClose", [](ui::MessageDialog& d) { d.close(); }, true},
    {"CloseEvent",
     [](ui::MessageDialog& d) {
         QCloseEvent event;
         QApplication::sendEvent(&d, &event);
     },
     true},
    {"Escape", [](ui::MessageDialog& d) { keyToFocus(d, Qt::Key_Escape); }, false},
    {"LetterKey", [](ui::MessageDialog& d) { keyToFocus(d, Qt::Key_A); }, false},
};

class MessageDialogCloseTest : public ::testing::TestWithParam<std::tuple<DialogKind, CloseCase>> {
};

TEST_P(MessageDialogCloseTest, ClosesAsOkOrStaysOpen) {
    const auto& [kind, closeCase] = GetParam();
    QWidget owner;
    const auto dialog = kind.make(&owner);
    const auto run = runModal(*dialog, [&](QDialog&) { closeCase.act(*dialog); });
    EXPECT_TRUE(run.wasActiveModal);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.closedByAction, closeCase.closes);
    // The close button has the same effect as OK.
    EXPECT_EQ(run.result, closeCase.closes ? int(QDialog::Accepted) : dialogs_test::kLeftOpen);
}

INSTANTIATE_TEST_SUITE_P(Both, MessageDialogTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Both, MessageDialogCloseTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::ValuesIn(kCloseCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
