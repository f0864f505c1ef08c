// The game-over and clear dialogs: a sign, a message and an OK button that closes them.
#pragma once

#include "fixed_dialog.h"

#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ui {

class DialogLabel;

class MessageDialog : public FixedDialog {
    Q_OBJECT

  public:
    // Places of the design, in pixels of the client area, and how many lines the label shows.
    struct Design {
        QString caption;
        QSize clientSize;
        QString pictureName;
        QPoint pictureTopLeft;
        QRect label;
        QRect okButton;
        int messageLines; // lines of the longest message
    };

    MessageDialog(QWidget* owner, const Design& design);

    // The message has CR LF line breaks; message() gives back exactly what was set. The label
    // widens, and the dialog with it, so that none of the lines it shows wraps.
    void setMessage(const QString& message);
    const QString& message() const { return message_; }

    QPushButton& okButton() const { return *okButton_; }

  protected:
    // The close button, Close in the system menu and Alt+F4 do what OK does.
    void closeEvent(QCloseEvent* event) override;

  private:
    // Where the design's label is too narrow for these lines in the dialog font, it widens, and
    // the dialog with it.
    void fitLabel(const QStringList& lines);

    Design design_; // its label as high as messageLines need
    DialogLabel* label_;
    QPushButton* okButton_;
    QString message_;
};

} // namespace ui
