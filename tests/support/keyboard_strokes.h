// Key events as a window system delivers them from a keyboard, with the key's scan code and the
// keyboard's time, which QTest's events lack: a key held down, repeated as X11 repeats it.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>
#include <vector>

namespace keyboard_strokes {

struct Stroke {
    QEvent::Type type; // KeyPress or KeyRelease
    Qt::Key key;
    quint32 scanCode; // 0: a key event a program made
    quint64 time;     // the keyboard's milliseconds
    bool flagged;     // what QKeyEvent::isAutoRepeat() says
};

// X11's scan codes (keycodes) of the keys the game takes.
inline quint32 scanCodeOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Return:
        return 36;
    case Qt::Key_Space:
        return 65;
    case Qt::Key_F5:
        return 71;
    case Qt::Key_F6:
        return 72;
    case Qt::Key_A:
        return 38;
    case Qt::Key_N:
        return 57;
    default:
        return 9 + (key & 0xff); // any other key: a code of its own
    }
}

// A key held from `from` for a while, as X11 sends it: the press; after the keyboard's delay a
// release and a press at one time for each of `repeats` repeats, which Qt marks as repeats
// only when `flagged`; the release at last.
inline std::vector<Stroke> x11Hold(Qt::Key key, quint64 from, int repeats, bool flagged) {
    const quint32 code = scanCodeOf(key);
    std::vector<Stroke> strokes = {{QEvent::KeyPress, key, code, from, false}};
    quint64 t = from + 660;
    for (int n = 0; n < repeats; ++n, t += 40) {
        strokes.push_back({QEvent::KeyRelease, key, code, t, flagged});
        strokes.push_back({QEvent::KeyPress, key, code, t, flagged});
    }
    strokes.push_back({QEvent::KeyRelease, key, code, t + 13, false});
    return strokes;
}

// Delivers one stroke to `window` as Qt's platform layer does: a press is first offered to the
// shortcuts as a shortcut override, which a window that wants the key for itself accepts, and
// then sent as a key press. (Qt's own shortcut map, which would take an offer no window
// accepted, is out of a test's reach.) Returns for a press whether the shortcuts were offered it.
inline bool send(QWindow* window, const Stroke& s) {
    bool offered = false;
    if (s.type == QEvent::KeyPress) {
        QKeyEvent offer(QEvent::ShortcutOverride, s.key, Qt::NoModifier, s.scanCode, 0, 0,
                        QString(), s.flagged);
        offer.setTimestamp(s.time);
        QCoreApplication::sendEvent(window, &offer);
        offered = !offer.isAccepted();
    }
    QKeyEvent event(s.type, s.key, Qt::NoModifier, s.scanCode, 0, 0, QString(), s.flagged);
    event.setTimestamp(s.time);
    QCoreApplication::sendEvent(window, &event);
    return offered;
}

// The strokes one after another; how many presses the shortcuts were offered.
inline int send(QWindow* window, const std::vector<Stroke>& strokes) {
    int offered = 0;
    for (const Stroke& s : strokes) {
        offered += send(window, s) ? 1 : 0;
    }
    return offered;
}

} // namespace keyboard_strokes
