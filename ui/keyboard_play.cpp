// Keyboard play on the main window.
#include "keyboard_play.h"

#include "focus_ring.h"
#include "game/key_commands.h"
#include "press_button.h"
#include "tile_picture.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

namespace {

bool takesInput(const QWidget* w) {
    return w != nullptr && w->isEnabled() && w->isVisible();
}

// Qt's name of a key, as the board's key table knows it.
game::BoardKey boardKey(int code) {
    using game::BoardKey;
    if (code >= Qt::Key_A && code <= Qt::Key_Z) {
        return BoardKey::Letter;
    }
    switch (code) {
    case Qt::Key_Space:
        return BoardKey::Space;
    case Qt::Key_Return:
        return BoardKey::Return;
    case Qt::Key_Enter:
        return BoardKey::Enter;
    case Qt::Key_Select:
        return BoardKey::Select;
    case Qt::Key_Tab:
        return BoardKey::Tab;
    case Qt::Key_Backtab:
        return BoardKey::Backtab;
    case Qt::Key_Left:
        return BoardKey::Left;
    case Qt::Key_Right:
        return BoardKey::Right;
    case Qt::Key_Up:
        return BoardKey::Up;
    case Qt::Key_Down:
        return BoardKey::Down;
    case Qt::Key_Home:
        return BoardKey::Home;
    case Qt::Key_End:
        return BoardKey::End;
    default:
        return BoardKey::Other;
    }
}

} // namespace

KeyboardPlay::KeyboardPlay(QWidget& window, PressButton& agari,
                           const std::array<TilePicture*, logic::kTileSlots>& tiles)
    : QObject(&window), window_(window), agari_(agari), tiles_(tiles) {
    for (int slot = 0; slot < logic::kTileSlots; ++slot) {
        row_[game::rowPosition(slot)] = tiles_[slot];
    }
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
    game::KeyStroke stroke;
    stroke.key = boardKey(key.key());
    stroke.letter = stroke.key == game::BoardKey::Letter ? char('A' + key.key() - Qt::Key_A) : 0;
    stroke.shift = mods.testFlag(Qt::ShiftModifier);
    stroke.otherMods = (mods & ~Qt::ShiftModifier) != Qt::NoModifier;
    stroke.autoRepeat = key.isAutoRepeat();
    stroke.focus = target == &agari_ ? game::kFocusOnAgari : rowPosition(target);
    stroke.rowTakesInput = 0;
    for (int i = 0; i < logic::kTileSlots; ++i) {
        stroke.rowTakesInput |= takesInput(row_[i]) ? 1U << i : 0U;
    }
    stroke.lastInRow = rowPosition(lastInRow_);
    const game::KeyCommand command = game::keyCommand(stroke);
    using Kind = game::KeyCommand::Kind;
    switch (command.kind) {
    case Kind::PassOn:
        return false;
    case Kind::Drop:
        break;
    case Kind::PressSlot:
        press(tiles_[command.target]);
        break;
    case Kind::PressFocused:
        press(target);
        break;
    case Kind::FocusAgari:
        moveFocus(&agari_, Qt::TabFocusReason);
        break;
    case Kind::FocusRow:
        moveFocus(row_[command.target],
                  stroke.key == game::BoardKey::Tab || stroke.key == game::BoardKey::Backtab
                      ? Qt::TabFocusReason
                      : Qt::OtherFocusReason);
        break;
    }
    return true;
}

void KeyboardPlay::press(QWidget* target) {
    if (target == &agari_) {
        agari_.press();
    } else {
        static_cast<TilePicture*>(target)->press();
    }
}

// A key moved the focus: framed from now until the next mouse press.
void KeyboardPlay::moveFocus(QWidget* to, Qt::FocusReason reason) {
    movedByKey_ = true;
    to->setFocus(reason);
    showFocus();
}

int KeyboardPlay::rowPosition(const QObject* object) const {
    for (int i = 0; i < logic::kTileSlots; ++i) {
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
