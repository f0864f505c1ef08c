// The push button agari: acts the moment any mouse button goes down, or a key presses it.
#pragma once

#include <QPushButton>

namespace ui {

class PressButton : public QPushButton {
    Q_OBJECT

  public:
    using QPushButton::QPushButton;

    // What a press of a mouse button does, for the keys and the screen reader.
    void press() { emit mouseDown(); }

  signals:
    // Any mouse button pressed on the button.
    void mouseDown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace ui
