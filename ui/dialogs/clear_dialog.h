// cle: the message of a cleared game with the player's rank, under an information sign.
#pragma once

#include "message_dialog.h"

namespace ui {

class ClearDialog : public MessageDialog {
    Q_OBJECT

  public:
    explicit ClearDialog(QWidget* owner);

    // The clear puts its score into the caption before the dialog is shown.
    void setCaption(const QString& caption);
};

} // namespace ui
