// The board's keys.
#include "key_commands.h"

namespace game {

namespace {

constexpr char kFirstLetter = 'A';
// The last held tile's letter; the one after it is the drawn tile's.
constexpr char kLastHeldLetter = kFirstLetter + logic::kTileSlots - 2;
constexpr char kDrawnLetter = kLastHeldLetter + 1;

// The slot a letter presses, or -1.
int letterSlot(char letter) {
    if (letter >= kFirstLetter && letter <= kLastHeldLetter) {
        return letter - kFirstLetter + 1;
    }
    return letter == kDrawnLetter ? 0 : -1;
}

bool takesInput(const KeyStroke& s, int position) {
    return position >= 0 && position < logic::kTileSlots &&
           ((s.rowTakesInput >> position) & 1U) != 0;
}

// Tab and Shift+Tab: two stops, agari and the row.
KeyCommand otherStop(const KeyStroke& s) {
    using Kind = KeyCommand::Kind;
    if (s.focus != kFocusOnAgari) {
        return {Kind::FocusAgari};
    }
    if (takesInput(s, s.lastInRow)) {
        return {Kind::FocusRow, s.lastInRow};
    }
    for (int i = 0; i < logic::kTileSlots; ++i) {
        if (takesInput(s, i)) {
            return {Kind::FocusRow, i};
        }
    }
    return {Kind::FocusAgari};
}

// To the tile at `position`, or the nearest one beyond it that takes input; where there is
// none, the focus stays on its tile.
KeyCommand alongRow(const KeyStroke& s, int position) {
    const int step = position < s.focus ? -1 : 1;
    for (int i = position; i >= 0 && i < logic::kTileSlots; i += step) {
        if (takesInput(s, i)) {
            return {KeyCommand::Kind::FocusRow, i};
        }
    }
    return {KeyCommand::Kind::FocusRow, s.focus};
}

bool presses(BoardKey key) {
    return key == BoardKey::Space || key == BoardKey::Return || key == BoardKey::Enter ||
           key == BoardKey::Select;
}

} // namespace

KeyCommand keyCommand(const KeyStroke& s) {
    using Kind = KeyCommand::Kind;
    const bool plain = !s.shift && !s.otherMods;
    if (plain && s.key == BoardKey::Letter && letterSlot(s.letter) >= 0) {
        // A held key repeats, but presses once.
        return s.autoRepeat ? KeyCommand{Kind::Drop}
                            : KeyCommand{Kind::PressSlot, letterSlot(s.letter)};
    }
    if (plain && presses(s.key)) {
        return s.autoRepeat ? KeyCommand{Kind::Drop} : KeyCommand{Kind::PressFocused};
    }
    if ((s.key == BoardKey::Tab || s.key == BoardKey::Backtab) && !s.otherMods) {
        return otherStop(s);
    }
    if (s.focus == kFocusOnAgari || !plain) {
        return {Kind::PassOn};
    }
    switch (s.key) {
    case BoardKey::Left:
    case BoardKey::Up:
        return alongRow(s, s.focus - 1);
    case BoardKey::Right:
    case BoardKey::Down:
        return alongRow(s, s.focus + 1);
    case BoardKey::Home:
        return alongRow(s, 0);
    case BoardKey::End:
        return alongRow(s, logic::kTileSlots - 1);
    default:
        return {Kind::PassOn};
    }
}

std::string slotLetter(int slot) {
    return std::string(1, slot == 0 ? kDrawnLetter : char(kFirstLetter + slot - 1));
}

int rowPosition(int slot) {
    return slot == 0 ? logic::kTileSlots - 1 : slot - 1;
}

int slotAt(int position) {
    return position == logic::kTileSlots - 1 ? 0 : position + 1;
}

} // namespace game
