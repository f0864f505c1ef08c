// The game-over and clear dialogs: a sign, a message and an OK button that closes them. The two
// differ only in their designs.
#pragma once

#include "fixed_dialog.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPushButton;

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

    // The message has CR LF line breaks. The label widens, and the dialog with it, so that none
    // of the lines it shows wraps.
    MessageDialog(QWidget* owner, const Design& design, const QString& message);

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
};

// GameOver: the message that ends a lost game, under a warning sign.
MessageDialog::Design gameOverDesign();

// cle: the message of a cleared game with the player's rank, under an information sign; the
// caption carries the game's score.
MessageDialog::Design clearDesign(int score);

} // namespace ui
