// Showing the dialogs: the presenter, centring over the owner, placing, and closing the two
// dialogs that have no button.
#include "modal_run.h"
#include "qt_printers.h"
#include "ui/dialogs/exec_presenter.h"
#include "ui/dialogs/game_over_dialog.h"
#include "ui/dialogs/placement.h"
#include "ui/dialogs/score_dialog.h"
#include "ui/dialogs/version_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using dialogs_test::runModal;

TEST(ExecPresenter, ReturnsOnceTheDialogIsClosed) {
    QWidget owner;
    ui::GameOverDialog dialog(&owner);
    bool wasModal = false;
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = QApplication::activeModalWidget() == &dialog;
        dialog.okButton().click();
    });
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] { dialog.done(-1); });
    guard.start(5000);
    ui::ExecPresenter presenter;
    ui::DialogPresenter& shown = presenter;
    shown.showModal(dialog);
    EXPECT_TRUE(guard.isActive());
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

// The two dialogs without a button, made afresh for every case.
struct PlainKind {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget*)> make;
};

void PrintTo(const PlainKind& c, std::ostream* out) {
    *out << c.name;
}

const PlainKind kPlainKinds[] = {
    {"score",
     [](QWidget* owner) {
         auto dialog = std::make_unique<ui::ScoreDialog>(owner);
         dialog->setRows({}, 0);
         return std::unique_ptr<QDialog>(std::move(dialog));
     }},
    {"rokver", [](QWidget* owner) { return std::make_unique<ui::VersionDialog>(owner); }},
};

struct CloseCase {
    const char* name;
    std::function<void(QDialog&)> act;
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

const CloseCase kCloseCases[] = {
    {"Return", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Return); }, false},
    {"Enter", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Enter); }, false},
    {"Escape", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }, false},
    {"Space", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Space); }, false},
    {"ClickInside", [](QDialog& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(50, 30)); },
     false},
    {"CloseButton", [](QDialog& d) { d.windowHandle()->close(); }, true},
    {"WidgetClose", [](QDialog& d) { d.close(); }, true},
    {"CloseEvent",
     [](QDialog& d) {
         QCloseEvent event;
         QApplication::sendEvent(&d, &event);
     },
     true},
};

class PlainDialogCloseTest : public ::testing::TestWithParam<std::tuple<PlainKind, CloseCase>> {};

TEST_P(PlainDialogCloseTest, ClosesOnlyThroughTheTitleBar) {
    const auto& [kind, closeCase] = GetParam();
    QWidget owner;
    const auto dialog = kind.make(&owner);
    const auto run = runModal(*dialog, closeCase.act);
    EXPECT_TRUE(run.wasActiveModal);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.closedByAction, closeCase.closes);
}

INSTANTIATE_TEST_SUITE_P(Both, PlainDialogCloseTest,
                         ::testing::Combine(::testing::ValuesIn(kPlainKinds),
                                            ::testing::ValuesIn(kCloseCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

class CentringTest : public ::testing::TestWithParam<std::tuple<PlainKind, QPoint>> {};

// Positions on the offscreen screen are the platform's own; compare the dialog with its owner,
// never with the screen. An owner partly off the screen still has the dialog centred over it.
TEST_P(CentringTest, CentredOverTheOwnerWhenShown) {
    const auto& [kind, ownerAt] = GetParam();
    QWidget owner;
    owner.setFixedSize(491, 185);
    owner.move(ownerAt);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const auto dialog = kind.make(&owner);
    QPoint offCentre;
    const auto run = runModal(*dialog, [&](QDialog& d) {
        offCentre = d.frameGeometry().center() - owner.frameGeometry().center();
    });
    EXPECT_TRUE(run.wasActiveModal);
    EXPECT_LE(std::abs(offCentre.x()), 1);
    EXPECT_LE(std::abs(offCentre.y()), 1);
}

INSTANTIATE_TEST_SUITE_P(Both, CentringTest,
                         ::testing::Combine(::testing::ValuesIn(kPlainKinds),
                                            ::testing::Values(QPoint(150, 200), QPoint(60, 400),
                                                              QPoint(-300, 100))),
                         [](const auto& info) {
                             const QPoint at = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    (at.x() < 0 ? "minus" : "") + std::to_string(std::abs(at.x())) +
                                    "_" + std::to_string(at.y());
                         });

TEST(Placement, ShownDialogStandsAtTheOffsetFromTheOwner) {
    QWidget owner;
    owner.setFixedSize(491, 185);
    owner.move(120, 90);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    for (const QPoint at : {QPoint(120, 90), QPoint(260, 310)}) {
        owner.move(at);
        ui::GameOverDialog dialog(&owner);
        ui::placeFromOwner(dialog, owner);
        QPoint offset;
        const auto run = runModal(dialog, [&](QDialog& d) { offset = d.pos() - owner.pos(); });
        EXPECT_TRUE(run.wasActiveModal);
        EXPECT_EQ(offset, QPoint(157, 117));
    }
}

} // namespace
