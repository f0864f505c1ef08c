// The keyboard's auto-repeat, taken out before any window of the game sees it.
#include "held_keys.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

HeldKeys::HeldKeys(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

HeldKeys::~HeldKeys() = default;

// What the keyboard sends while a key is held depends on the window system:
// - X11 repeats a held key as a release and a press with the same time. Qt marks the pair as a
//   repeat only when it finds the press already waiting as it handles the release; often the
//   press comes a moment later, and both arrive looking like a real release and a fresh press.
//   (Qt does not ask the X server for detectable auto-repeat, which would send presses alone.)
// - Other systems and input methods may send presses alone while the key stays down, marked
//   as repeats or not.
// So a press of a key is a repeat when Qt says so, when the key is still down, or when it comes
// with the very time of that key's last release. Only a key of the keyboard, which the window
// system names by its scan code, is followed so: a key event that a program makes names no key,
// carries no time of the keyboard, and may come in an order no hand can type.
bool HeldKeys::isRepeat(const QKeyEvent& key) {
    const ScanCode code = key.nativeScanCode();
    if (code == 0) {
        return key.isAutoRepeat();
    }
    const auto released = releasedAt_.find(code);
    const bool sameTimeAsRelease =
        released != releasedAt_.end() && released->second == key.timestamp();
    const bool repeat = key.isAutoRepeat() || down_.count(code) != 0 || sameTimeAsRelease;
    down_.insert(code);
    return repeat;
}

void HeldKeys::released(const QKeyEvent& key) {
    // The release of a repeat that Qt recognised: the key is still down.
    if (key.nativeScanCode() == 0 || key.isAutoRepeat()) {
        return;
    }
    down_.erase(key.nativeScanCode());
    releasedAt_[key.nativeScanCode()] = key.timestamp();
}

void HeldKeys::forgetKeysDown() {
    down_.clear();
    offered_.reset();
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
        // Keys let go in another application's window are never seen let go here.
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
            Qt::ApplicationActive) {
            forgetKeysDown();
        }
        return false;
    case QEvent::WindowBlocked:
        // Nor are keys let go in a window that a dialog has just blocked: Qt drops every key
        // event for it. The press that opened the dialog is often let go there, before the
        // dialog has the keyboard. X11's repeats are still known by their times.
        if (watched->isWindowType()) {
            forgetKeysDown();
        }
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    // Each key event of the window system reaches the top-level window it is for once; from
    // there it goes on to the widget with the focus and its parents, or to a shortcut.
    if (!watched->isWindowType()) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (event->type() == QEvent::KeyRelease) {
        released(key);
        return false;
    }
    bool repeat = false;
    if (event->type() == QEvent::KeyPress && offered_ && offered_->key == key.key() &&
        offered_->code == key.nativeScanCode() && offered_->time == key.timestamp()) {
        repeat = offered_->repeat; // the press that no shortcut took
        offered_.reset();
    } else {
        repeat = isRepeat(key);
        offered_.reset();
        if (event->type() == QEvent::ShortcutOverride) {
            offered_ = Judged{key.key(), key.nativeScanCode(), key.timestamp(), repeat};
        }
    }
    if (repeat) {
        // Accepted, a shortcut override keeps the press from the shortcuts; the press that
        // follows it is taken here too.
        event->accept();
        return true;
    }
    return false;
}

} // namespace ui
