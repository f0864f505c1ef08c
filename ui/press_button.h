// The push button agari: acts the moment any mouse button goes down, or a key presses it.
#pragma once

#include "game/view.h"

#include <QPushButton>

namespace ui {

class PressButton : public QPushButton {
    Q_OBJECT

  public:
    using QPushButton::QPushButton;

    // What a press of a mouse button does, for the keys and the screen reader.
    void press() { emit mouseDown(); }

    // What a press does next, as the game says it: start a game or declare the hand.
    void setAction(game::AgariAction action) { action_ = action; }
    game::AgariAction action() const { return action_; }

  signals:
    // Any mouse button pressed on the button.
    void mouseDown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    game::AgariAction action_ = game::AgariAction::Start;
};

} // namespace ui
