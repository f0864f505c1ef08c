// GameOver: the message that ends a lost game, under a warning sign.
#include "game_over_dialog.h"

namespace ui {

namespace {

// The caption starts with an ideographic space; a lost game always scores 0. The message
// runs to three lines, the last one the waits or the groups of the hand.
MessageDialog::Design gameOverDesign() {
    return {QStringLiteral("\u3000ゲームオーバー(0点)"),
            QSize(181, 97),
            QStringLiteral("warning"),
            QPoint(16, 17),
            QRect(58, 15, 123, 35),
            QRect(56, 64, 81, 25),
            3};
}

} // namespace

GameOverDialog::GameOverDialog(QWidget* owner) : MessageDialog(owner, gameOverDesign()) {}

} // namespace ui
