// The dialogs show no icon in their title bars, whatever icon their owner has.
#include "assets/pictures.h"
#include "dialog_kinds.h"
#include "modal_run.h"
#include "ui/dialogs/exec_presenter.h"

#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(DialogWindowIcon, NoneAlthoughTheOwnerHasTheBulb) {
    QWidget owner;
    owner.setWindowIcon(assets::windowIcon());
    ASSERT_FALSE(owner.windowIcon().isNull());
    ui::ExecPresenter presenter(owner);
    for (const dialogs_test::DialogKind& kind : dialogs_test::dialogKinds()) {
        bool noIcon = false;
        const auto run = dialogs_test::runModal(
            [&] { kind.show(presenter); }, [&](QDialog& d) { noIcon = d.windowIcon().isNull(); });
        EXPECT_TRUE(run.opened) << kind.name;
        EXPECT_TRUE(noIcon) << kind.name;
    }
}

} // namespace
