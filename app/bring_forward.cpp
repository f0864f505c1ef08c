// Bringing the running game to the front when the player starts it again.
#include "bring_forward.h"

#include <QApplication>
#include <QWidget>

namespace app {

void bringForward(QWidget& window) {
    // A dialog comes back with its owner; the window keeps any other state it had.
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) {
        front = &window;
    }
    front->raise();
    front->activateWindow();
}

} // namespace app
