// The game-over and clear dialogs: a sign, a message and an OK button that closes them.
#include "message_dialog.h"

#include "dialog_icon.h"
#include "dialog_label.h"
#include "text_fit.h"

#include <QCloseEvent>
#include <QPushButton>
#include <algorithm>

namespace ui {

MessageDialog::MessageDialog(QWidget* owner, const Design& design)
    : FixedDialog(owner, design.caption, design.clientSize),
      label_(new DialogLabel(this, QStringLiteral("Label1"), design.label)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
    new DialogIcon(this, design.pictureName, design.pictureTopLeft);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(design.okButton);
    okButton_->setFixedSize(design.okButton.size());
    okButton_->setDefault(true);
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    fitLabel(design);
}

void MessageDialog::fitLabel(const Design& design) {
    const QFont& font = label_->font();
    QRect label = design.label;
    label.setWidth(std::max(label.width(), widestLine(font, design.widestLines)));
    const QStringList lines(design.messageLines, design.widestLines.value(0));
    label.setHeight(std::max(label.height(), textHeight(font, lines, label.width())));
    label_->setFixedSize(label.size());
    label_->setGeometry(label);
    setFixedSize(std::max(design.clientSize.width(), label.right() + 1),
                 std::max(design.clientSize.height(), label.bottom() + 1));
}

void MessageDialog::setMessage(const QString& message) {
    message_ = message;
    label_->setDesignText(message);
}

void MessageDialog::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        accept();
    }
    event->accept();
}

} // namespace ui
