// The game-over and clear dialogs, asked for through the game's presenter: their design, their
// message and the focus of their OK button.
#include "assets/pictures.h"
#include "dialog_checks.h"
#include "dialog_kinds.h"
#include "modal_run.h"
#include "qt_printers.h"
#include "ui/dialogs/exec_presenter.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using dialogs_test::DialogKind;
using dialogs_test::expectDesignLabel;
using dialogs_test::labelNamed;
using dialogs_test::runModal;

// The OK button by its object name; null when the dialog has none.
const QPushButton* okOf(const QDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
}

// The sign in the top left corner: its place and the picture of the screen's pixel ratio.
void expectPicture(const QDialog& dialog, QPoint topLeft, const QString& name) {
    const auto* picture = dialog.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(topLeft, QSize(32, 32)));
    const QPixmap shown = picture->pixmap();
    // The layout size is 32 x 32 whatever the ratio, and the pixels must equal the icon art picked
    // for the dialog's own ratio, so at 1.5 the doubled art.
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(shown.toImage(), assets::iconPicture(name, dialog.devicePixelRatioF()).toImage())
        << name.toStdString();
}

// What the design of each message dialog gives, in pixels of the client area. The label and
// the dialog may grow beyond the design to hold three lines of the font at hand.
struct MessageDesign {
    const char* name;
    std::function<void(game::DialogPresenter&)> show;
    QString caption;
    QString message; // as the label shows it
    QString picture;
    // The designed client size: the height is exact, the width a minimum.
    QSize client;
    // The label's designed place: its position is exact, its size a minimum.
    QRect label;
    QRect ok;
};

void PrintTo(const MessageDesign& design, std::ostream* out) {
    *out << design.name;
}

// The message is given with \r\n, and the message field holds what the label shows, with \n only.
const MessageDesign kDesigns[] = {
    // The caption starts with an ideographic space.
    {"GameOver", [](game::DialogPresenter& p) { p.showGameOver("\r\nツモがありません。", [] {}); },
     QStringLiteral("\u3000ゲームオーバー(0点)"), QStringLiteral("\nツモがありません。"),
     QStringLiteral("warning"), QSize(181, 97), QRect(58, 15, 123, 35), QRect(56, 64, 81, 25)},
    {"cle", [](game::DialogPresenter& p) { p.showClear(250, "あなたは名人です。", [] {}); },
     QStringLiteral("クリアー(250点)"), QStringLiteral("あなたは名人です。"),
     QStringLiteral("info"), QSize(188, 108), QRect(56, 20, 121, 41), QRect(56, 72, 81, 25)},
};

class MessageDesignTest : public ::testing::TestWithParam<MessageDesign> {};

// runModal opens the dialog and runs the checks while it is open; run.opened confirms it appeared,
// so the checks were reached.
TEST_P(MessageDesignTest, HasItsDesign) {
    const MessageDesign& design = GetParam();
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    const auto run =
        runModal([&] { design.show(presenter); },
                 [&](QDialog& dialog) {
                     EXPECT_EQ(dialog.windowTitle(), design.caption);
                     // The frame check takes the dialog's own size because the width may grow; the
                     // height is checked against the design on its own.
                     dialogs_test::expectDialogFrame(dialog, &owner, dialog.size());
                     EXPECT_EQ(dialog.height(), design.client.height());
                     expectPicture(dialog, QPoint(16, 17), design.picture);

                     const QLabel* label = labelNamed(dialog, QStringLiteral("Label1"));
                     expectDesignLabel(label, Qt::AlignLeft);
                     EXPECT_EQ(label->pos(), design.label.topLeft());
                     EXPECT_GE(label->width(), design.label.width());
                     EXPECT_GE(label->height(), design.label.height());
                     // The dialog widens with its label, and no further.
                     EXPECT_EQ(dialog.width(),
                               std::max(design.client.width(), label->geometry().right() + 1));
                     EXPECT_EQ(label->text(), design.message);

                     const QPushButton* ok = okOf(dialog);
                     ASSERT_NE(ok, nullptr);
                     EXPECT_EQ(ok->text(), QStringLiteral("OK"));
                     EXPECT_EQ(ok->geometry(), design.ok);
                 });
    EXPECT_TRUE(run.opened);
}

INSTANTIATE_TEST_SUITE_P(Both, MessageDesignTest, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

// The score goes into the caption, 0 included; each case opens its own dialog and captures the
// title while it is open.
TEST(ClearDialog, CaptionCarriesTheScore) {
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    for (const auto& [score, caption] :
         {std::pair{250, "クリアー(250点)"}, std::pair{0, "クリアー(0点)"},
          std::pair{300, "クリアー(300点)"}}) {
        QString shown;
        runModal([&] { presenter.showClear(score, "あなたは九級です。", [] {}); },
                 [&](QDialog& dialog) { shown = dialog.windowTitle(); });
        EXPECT_EQ(shown, QString::fromUtf8(caption));
    }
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

// The last two cases are longer than any the dialogs get in the game.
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
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    const std::string message = c.message;
    const auto run = runModal(
        [&] {
            if (c.gameOver) {
                presenter.showGameOver(message, [] {});
            } else {
                presenter.showClear(300, message, [] {});
            }
        },
        [&](QDialog& dialog) {
            const QLabel* label = labelNamed(dialog, QStringLiteral("Label1"));
            ASSERT_NE(label, nullptr);
            // No line wraps, and all lines fit the label's height.
            EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(10000));
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            // The label must lie wholly inside the dialog and end above the OK button.
            EXPECT_TRUE(dialog.rect().contains(label->geometry()));
            ASSERT_NE(okOf(dialog), nullptr);
            EXPECT_LT(label->geometry().bottom(), okOf(dialog)->y());
        });
    EXPECT_TRUE(run.opened);
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageFitTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Asks for the dialog of this kind, but with this message.
void showMessage(game::DialogPresenter& presenter, const DialogKind& kind, const QString& message) {
    // GameOver goes through showGameOver and any other kind through showClear with a score of 100;
    // the kinds used with it are the two with OK.
    if (std::string(kind.name) == "GameOver") {
        presenter.showGameOver(message.toStdString(), [] {});
    } else {
        presenter.showClear(100, message.toStdString(), [] {});
    }
}

class MessageDialogTest : public ::testing::TestWithParam<DialogKind> {};

// Each \r\n in the message becomes a single \n in the label.
TEST_P(MessageDialogTest, MessageBreaksAtEachCrLf) {
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    QString shown;
    runModal(
        [&] {
            showMessage(presenter, GetParam(),
                        QStringLiteral("あなたは十級です。\r\n次回50点でランクが\r\n上がります。"));
        },
        [&](QDialog& dialog) { shown = labelNamed(dialog, QStringLiteral("Label1"))->text(); });
    EXPECT_EQ(shown, QStringLiteral("あなたは十級です。\n次回50点でランクが\n上がります。"));
}

// A first run with an empty message records the designed label size; a second with six lines and
// an over-long line must keep that size, leave the dialog at its minimum size and let the text
// overflow the label's height.
TEST_P(MessageDialogTest, LongMessageKeepsTheLabelSize) {
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    QSize designed;
    runModal(
        [&] { showMessage(presenter, GetParam(), QString()); },
        [&](QDialog& dialog) { designed = labelNamed(dialog, QStringLiteral("Label1"))->size(); });
    // designed stays an invalid QSize if the first dialog never opened, which stops the test here.
    ASSERT_TRUE(designed.isValid());
    const auto run = runModal(
        [&] {
            showMessage(
                presenter, GetParam(),
                QStringLiteral("一\r\n二\r\n三\r\n四\r\n五\r\n六 six words that are far too long"));
        },
        [&](QDialog& dialog) {
            const QLabel* label = labelNamed(dialog, QStringLiteral("Label1"));
            EXPECT_EQ(label->size(), designed);
            EXPECT_EQ(dialog.size(), dialog.minimumSize());
            // More text than fits: the label cuts it off rather than growing.
            EXPECT_GT(label->heightForWidth(label->width()), label->height());
        });
    EXPECT_TRUE(run.opened);
}

// Waits until the dialog's window is active, then OK must be the application's focus widget; the
// result is checked after the run, together with whether the dialog opened.
TEST_P(MessageDialogTest, OkHasTheFocusWhenShown) {
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    bool okFocused = false;
    const auto run = runModal([&] { GetParam().show(presenter); },
                              [&](QDialog& dialog) {
                                  EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
                                  okFocused = okOf(dialog) != nullptr &&
                                              QApplication::focusWidget() == okOf(dialog);
                              });
    EXPECT_TRUE(run.opened);
    EXPECT_TRUE(okFocused);
}

// Only the dialogs with an OK button, GameOver and cle.
INSTANTIATE_TEST_SUITE_P(Both, MessageDialogTest,
                         ::testing::ValuesIn(dialogs_test::dialogKinds(true)),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
