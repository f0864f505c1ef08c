// Showing the four dialogs through the game's presenter: modal until closed, closed only the ways
// each allows, and standing where each belongs over the main window.
#include "dialog_kinds.h"
#include "modal_run.h"
#include "qt_printers.h"
#include "ui/dialogs/exec_presenter.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using dialogs_test::CloseWay;
using dialogs_test::DialogKind;
using dialogs_test::runModal;

class ExecPresenterTest : public ::testing::TestWithParam<DialogKind> {};

// The presenter's call returns once the player has closed the dialog, and the dialog is gone.
TEST_P(ExecPresenterTest, ReturnsOnceTheDialogIsClosed) {
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    bool wasModalOverOwner = false;
    QTimer::singleShot(0, &owner, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        wasModalOverOwner = dialog != nullptr && dialog->parentWidget() == &owner;
        if (dialog != nullptr) {
            dialog->close();
        }
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->close();
        }
    });
    guard.start(5000);
    GetParam().show(presenter);
    EXPECT_TRUE(guard.isActive());
    EXPECT_TRUE(wasModalOverOwner);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty()) << "destroyed when closed";
}

INSTANTIATE_TEST_SUITE_P(Each, ExecPresenterTest, ::testing::ValuesIn(dialogs_test::dialogKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

class DialogCloseTest : public ::testing::TestWithParam<std::tuple<DialogKind, CloseWay>> {};

// The game-over and clear dialogs close by OK (a click, Enter or Space) and through the title
// bar; the score table and the version dialog only through the title bar; Esc closes none.
TEST_P(DialogCloseTest, ClosesOnlyTheWaysItAllows) {
    const auto& [kind, way] = GetParam();
    QWidget owner;
    ui::ExecPresenter presenter(owner);
    const auto run = runModal([&] { kind.show(presenter); }, way.act);
    EXPECT_TRUE(run.opened);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.closedByAction, dialogs_test::closes(way, kind));
    // The close button of a dialog with OK has the same effect as OK.
    if (kind.hasOk && run.closedByAction) {
        EXPECT_EQ(run.result, int(QDialog::Accepted));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DialogCloseTest,
                         ::testing::Combine(::testing::ValuesIn(dialogs_test::dialogKinds()),
                                            ::testing::ValuesIn(dialogs_test::closeWays())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

class StandingTest : public ::testing::TestWithParam<std::tuple<DialogKind, QPoint>> {};

// Positions on the offscreen screen are the platform's own; compare the dialog with its owner,
// never with the screen. The game-over and clear dialogs stand at the fixed offset from the
// owner's outer corner, wherever it was moved; the others are centred over it, even one partly
// off the screen.
TEST_P(StandingTest, StandsWhereItBelongsOverTheOwner) {
    const auto& [kind, ownerAt] = GetParam();
    QWidget owner;
    owner.setFixedSize(491, 185);
    owner.move(120, 90);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    owner.move(ownerAt);
    ui::ExecPresenter presenter(owner);
    QPoint offset;
    QPoint offCentre;
    const auto run = runModal([&] { kind.show(presenter); },
                              [&](QDialog& d) {
                                  offset = d.pos() - owner.pos();
                                  offCentre =
                                      d.frameGeometry().center() - owner.frameGeometry().center();
                              });
    EXPECT_TRUE(run.opened);
    if (kind.hasOk) {
        EXPECT_EQ(offset, QPoint(157, 117));
    } else {
        EXPECT_LE(std::abs(offCentre.x()), 1);
        EXPECT_LE(std::abs(offCentre.y()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, StandingTest,
                         ::testing::Combine(::testing::ValuesIn(dialogs_test::dialogKinds()),
                                            ::testing::Values(QPoint(150, 200), QPoint(260, 310),
                                                              QPoint(-300, 100))),
                         [](const auto& info) {
                             const QPoint at = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    (at.x() < 0 ? "minus" : "") + std::to_string(std::abs(at.x())) +
                                    "_" + std::to_string(at.y());
                         });

} // namespace
