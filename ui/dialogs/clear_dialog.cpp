// cle: the message of a cleared game with the player's rank, under an information sign.
#include "clear_dialog.h"

namespace ui {

namespace {

// The message is the rank and what the next rank needs, in two lines or three.
MessageDialog::Design clearDesign() {
    return {QStringLiteral("クリアー"),
            QSize(188, 108),
            QStringLiteral("info"),
            QPoint(16, 17),
            QRect(56, 20, 121, 41),
            QRect(56, 72, 81, 25),
            3};
}

} // namespace

ClearDialog::ClearDialog(QWidget* owner) : MessageDialog(owner, clearDesign()) {}

void ClearDialog::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

} // namespace ui
