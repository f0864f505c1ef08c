// The game-over and clear dialogs: a sign, a message and an OK button that closes them. The two
// differ only in their designs.
#include "message_dialog.h"

#include "dialog_icon.h"
#include "dialog_label.h"
#include "game/design.h"
#include "game/dialog_texts.h"
#include "text_fit.h"
#include "ui/focus_ring.h"

#include <QCloseEvent>
#include <QPushButton>
#include <algorithm>

namespace ui {

MessageDialog::MessageDialog(QWidget* owner, const Design& design, const QString& message)
    : FixedDialog(owner, design.caption, design.clientSize), design_(design),
      label_(new DialogLabel(this, QStringLiteral("Label1"), design.label)),
      okButton_(new QPushButton(QString::fromUtf8(game::kOkText), this)) {
    new DialogIcon(this, design.pictureName, design.pictureTopLeft);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(design.okButton);
    okButton_->setFixedSize(design.okButton.size());
    okButton_->setDefault(true);
    markKeyboardFocus(*okButton_);
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // High enough for messageLines lines of Japanese text in the dialog font, whatever the
    // message: what runs past them is cut off.
    const QStringList lines(design.messageLines, QStringLiteral("あ"));
    design_.label.setHeight(
        std::max(design.label.height(), textHeight(label_->font(), lines, design.label.width())));
    fitLabel(crLfToLineBreaks(message).split(QLatin1Char('\n')).mid(0, design_.messageLines));
    label_->setDesignText(message);
}

void MessageDialog::fitLabel(const QStringList& lines) {
    QRect label = design_.label;
    label.setWidth(std::max(label.width(), widestLine(label_->font(), lines)));
    label_->setFixedSize(label.size());
    label_->setGeometry(label);
    setFixedSize(std::max(design_.clientSize.width(), label.right() + 1),
                 std::max(design_.clientSize.height(), label.bottom() + 1));
}

void MessageDialog::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        accept();
    }
    event->accept();
}

// The message runs to three lines, the last one the waits or the groups of the hand.
MessageDialog::Design gameOverDesign() {
    return {QString::fromUtf8(game::kGameOverCaption),
            QSize(181, 97),
            QStringLiteral("warning"),
            QPoint(16, 17),
            QRect(58, 15, 123, 35),
            QRect(56, 64, 81, 25),
            3};
}

// The message is the rank and what the next rank needs, in two lines or three.
MessageDialog::Design clearDesign(int score) {
    return {QString::fromStdString(game::clearCaption(score)),
            QSize(188, 108),
            QStringLiteral("info"),
            QPoint(16, 17),
            QRect(56, 20, 121, 41),
            QRect(56, 72, 81, 25),
            3};
}

} // namespace ui
