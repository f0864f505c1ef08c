// The game-over and clear dialogs: a sign, a message and an OK button that closes them.
#pragma once

#include "fixed_dialog.h"

#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace ui {

class DialogLabel;

class MessageDialog : public FixedDialog {
    Q_OBJECT

  public:
    // Places of the design, in pixels of the client area, and what the message label must hold.
    struct Design {
        QString caption;
        QSize clientSize;
        QString pictureName;
        QPoint pictureTopLeft;
        QRect label;
        QRect okButton;
        int messageLines;        // lines of the longest message
        QStringList widestLines; // the widest lines the game writes, each kept on one line
    };

    MessageDialog(QWidget* owner, const Design& design);

    // The message has CR LF line breaks; message() gives back exactly what was set.
    void setMessage(const QString& message);
    const QString& message() const { return message_; }

    QPushButton& okButton() const { return *okButton_; }

  protected:
    // The close button, Close in the system menu and Alt+F4 do what OK does.
    void closeEvent(QCloseEvent* event) override;

  private:
    // Where the design's label is too small for the dialog font, it grows, and the dialog with it.
    void fitLabel(const Design& design);

    DialogLabel* label_;
    QPushButton* okButton_;
    QString message_;
};

} // namespace ui
