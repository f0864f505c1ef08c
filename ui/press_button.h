// The push button agari: acts the moment any mouse button goes down, and ignores the keyboard.
#pragma once

#include <QPushButton>

namespace ui {

class PressButton : public QPushButton {
    Q_OBJECT

  public:
    using QPushButton::QPushButton;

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
