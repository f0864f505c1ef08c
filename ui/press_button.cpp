// The agari button.
#include "press_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace ui {

void PressButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setDown(true);
    // The handler may run a whole modal dialog, or even close the window, before it returns.
    QPointer<PressButton> self(this);
    emit mouseDown();
    if (self && QApplication::mouseButtons() == Qt::NoButton) {
        setDown(false);
    }
}

void PressButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release has no action of its own; it only lifts the button.
    event->accept();
    setDown(false);
}

namespace {
bool isActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Select;
}
} // namespace

void PressButton::keyPressEvent(QKeyEvent* event) {
    // Space and Enter press the button through the window's keyboard play, on the press alone;
    // what reaches the button itself has no action.
    if (isActivationKey(event->key())) {
        event->accept();
        return;
    }
    event->ignore();
}

void PressButton::keyReleaseEvent(QKeyEvent* event) {
    if (isActivationKey(event->key())) {
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace ui
