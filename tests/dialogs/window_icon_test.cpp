// The dialogs show no icon in their title bars, whatever icon their owner has.
#include "assets/pictures.h"
#include "ui/dialogs/clear_dialog.h"
#include "ui/dialogs/game_over_dialog.h"
#include "ui/dialogs/score_dialog.h"
#include "ui/dialogs/version_dialog.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Kind {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget*)> make;
};

const Kind kKinds[] = {
    {"GameOver", [](QWidget* owner) { return std::make_unique<ui::GameOverDialog>(owner); }},
    {"cle", [](QWidget* owner) { return std::make_unique<ui::ClearDialog>(owner); }},
    {"score", [](QWidget* owner) { return std::make_unique<ui::ScoreDialog>(owner); }},
    {"rokver", [](QWidget* owner) { return std::make_unique<ui::VersionDialog>(owner); }},
};

TEST(DialogWindowIcon, NoneAlthoughTheOwnerHasTheBulb) {
    QWidget owner;
    owner.setWindowIcon(assets::windowIcon());
    ASSERT_FALSE(owner.windowIcon().isNull());
    for (const Kind& kind : kKinds) {
        const auto dialog = kind.make(&owner);
        EXPECT_TRUE(dialog->windowIcon().isNull()) << kind.name;
    }
}

} // namespace
