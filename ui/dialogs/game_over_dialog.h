// GameOver: the message that ends a lost game, under a warning sign.
#pragma once

#include "message_dialog.h"

namespace ui {

class GameOverDialog : public MessageDialog {
    Q_OBJECT

  public:
    explicit GameOverDialog(QWidget* owner);
};

} // namespace ui
