// Keyboard play on the main window.
#include "keyboard_play.h"

#include "focus_ring.h"
#include "press_button.h"
#include "tile_picture.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

namespace {

bool takesInput(const QWidget* w) {
    return w != nullptr && w->isEnabled() && w->isVisible();
}

bool isActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Select;
}

} // namespace

KeyboardPlay::KeyboardPlay(QWidget& window, PressButton& agari,
                           const std::array<TilePicture*, 14>& tiles)
    : QObject(&window), window_(window), agari_(agari), tiles_(tiles) {
    for (int slot = 1; slot <= 13; ++slot) {
        row_[slot - 1] = tiles_[slot];
    }
    row_[13] = tiles_[0];
    ring_ = new FocusRing(tiles_[0]->parentWidget());
    // Seen before the controls themselves: Tab never reaches Qt's own focus chain, and any mouse
    // press in the window takes the frame away, wherever it lands.
    qApp->installEventFilter(this);
}

KeyboardPlay::~KeyboardPlay() = default;

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (movedByKey_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            movedByKey_ = false;
            showFocus();
        }
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (rowPosition(watched) >= 0) {
            showFocus();
        }
        return false;
    case QEvent::KeyPress:
        if (watched == &agari_ || rowPosition(watched) >= 0) {
            return keyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent&>(*event));
        }
        return false;
    default:
        return false;
    }
}

bool KeyboardPlay::keyPress(QWidget* target, const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const int code = key.key();
    const bool inRow = target != &agari_;
    // A held key's repeats never come this far (HeldKeys): each press here is a new one.
    if (mods == Qt::NoModifier && code >= Qt::Key_A && code <= Qt::Key_N) {
        // A to M: the held tiles from the left; N: the drawn tile at the right.
        press(tiles_[code == Qt::Key_N ? 0 : code - Qt::Key_A + 1]);
        return true;
    }
    if (mods == Qt::NoModifier && isActivationKey(code)) {
        press(target);
        return true;
    }
    if ((code == Qt::Key_Tab && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) ||
        (code == Qt::Key_Backtab && (mods == Qt::NoModifier || mods == Qt::ShiftModifier))) {
        focusTheOtherStop(target);
        return true;
    }
    if (!inRow || mods != Qt::NoModifier) {
        return false;
    }
    const int at = rowPosition(target);
    switch (code) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusInRow(at - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusInRow(at + 1);
        return true;
    case Qt::Key_Home:
        focusInRow(0);
        return true;
    case Qt::Key_End:
        focusInRow(13);
        return true;
    default:
        return false;
    }
}

void KeyboardPlay::press(QWidget* target) {
    if (target == &agari_) {
        agari_.press();
    } else {
        static_cast<TilePicture*>(target)->press();
    }
}

// Two stops, agari and the row: Tab and Shift+Tab both go to the other one.
void KeyboardPlay::focusTheOtherStop(QWidget* from) {
    movedByKey_ = true;
    if (from != &agari_) {
        agari_.setFocus(Qt::TabFocusReason);
        showFocus();
        return;
    }
    TilePicture* to = takesInput(lastInRow_) ? lastInRow_ : nullptr;
    for (int i = 0; to == nullptr && i < 14; ++i) {
        if (takesInput(row_[i])) {
            to = row_[i];
        }
    }
    // On the idle board the row takes no input, and the focus stays on agari.
    if (to != nullptr) {
        to->setFocus(Qt::TabFocusReason);
    }
    showFocus();
}

// To the tile at `position` in the row, or the nearest one beyond it that takes input; at the
// ends the focus stays where it is.
void KeyboardPlay::focusInRow(int position) {
    movedByKey_ = true;
    const int from = rowPosition(window_.focusWidget());
    const int step = position < from ? -1 : 1;
    for (int i = position; i >= 0 && i < 14; i += step) {
        if (takesInput(row_[i])) {
            row_[i]->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    showFocus();
}

int KeyboardPlay::rowPosition(const QObject* object) const {
    for (int i = 0; i < 14; ++i) {
        if (row_[i] == object) {
            return i;
        }
    }
    return -1;
}

// The look of the keyboard's focus, the tile's frame or the desktop's focus mark on agari, is
// there while the focus was last moved by a key; before that the window looks as it always did.
void KeyboardPlay::showFocus() {
    const int at = rowPosition(window_.focusWidget());
    if (at >= 0) {
        lastInRow_ = row_[at];
    }
    if (window_.testAttribute(Qt::WA_KeyboardFocusChange) != movedByKey_) {
        window_.setAttribute(Qt::WA_KeyboardFocusChange, movedByKey_);
        agari_.update();
    }
    // The frame stays while the window shows a dialog over it: the focus is still that tile's.
    if (movedByKey_ && at >= 0 && takesInput(row_[at])) {
        ring_->surround(*row_[at]);
    } else {
        ring_->hide();
    }
}

} // namespace ui
