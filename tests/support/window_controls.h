// The main window's controls, found by their design names as the window names them.
#pragma once

#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <QTimer>
#include <QtGlobal>

namespace window_controls {

// The child of this type and name; a missing one ends the test program with its name.
template <typename T> T* named(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return child;
}

// Te(slot): the drawn tile in slot 0, the held tiles in 1 to 13.
inline ui::TilePicture* tile(const QMainWindow& window, int slot) {
    return named<ui::TilePicture>(window, QStringLiteral("Te%1").arg(slot));
}

// The button that starts a game and declares a win.
inline ui::PressButton* agari(const QMainWindow& window) {
    return named<ui::PressButton>(window, QStringLiteral("agari"));
}

// Label1 (the seconds), Label2 (their caption), Label3 (the rank) or nokori (the draw number).
inline QLabel* label(const QMainWindow& window, const char* name) {
    return named<QLabel>(window, QString::fromLatin1(name));
}

// The one-second clock of a game.
inline QTimer* timer1(const QMainWindow& window) {
    return named<QTimer>(window, QStringLiteral("Timer1"));
}

// The game menu, mnuGame.
inline QMenu* gameMenu(const QMainWindow& window) {
    return named<QMenu>(window, QStringLiteral("mnuGame"));
}

// mnuRet, mnuSco, mnuEnd (in the game menu) or mnuVer (on the menu bar).
inline QAction* menuItem(const QMainWindow& window, const char* name) {
    return named<QAction>(window, QString::fromLatin1(name));
}

} // namespace window_controls
