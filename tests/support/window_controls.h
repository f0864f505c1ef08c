// The main window's controls, found by their design names as the window names them.
#pragma once

#include "ui/tile_picture.h"

#include <QMainWindow>
#include <QString>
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

} // namespace window_controls
