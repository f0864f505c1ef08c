// Playing from the keyboard, as one table: which key does what on the board. A front end turns
// its own key events into a KeyStroke, asks keyCommand() and applies the answer; the letters of
// the tiles and the keys that press are named here and nowhere else.
#pragma once

#include "logic/counts.h"

#include <string>

namespace game {

// The keys the board knows; every other key is Other.
enum class BoardKey {
    Other,
    Letter, // a letter key, named by KeyStroke::letter
    Space,
    Return,
    Enter, // the keypad's
    Select,
    Tab,
    Backtab, // Shift+Tab, as some platforms name it
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
};

// Where the focus is: on agari, or on a tile at a position of the row as it stands on the
// screen, 0 (Te(1), the left end) to 13 (Te(0), the drawn tile at the right).
inline constexpr int kFocusOnAgari = -1;
// Every position of the row takes input (bit i for position i), as in play.
inline constexpr unsigned kWholeRow = (1U << logic::kTileSlots) - 1;

struct KeyStroke {
    BoardKey key = BoardKey::Other;
    char letter = 0;           // 'A' to 'Z' for BoardKey::Letter
    bool shift = false;        // Shift held
    bool otherMods = false;    // Ctrl, Alt or Meta held (the keypad does not count)
    bool autoRepeat = false;   // a repeat of a key held down
    int focus = kFocusOnAgari; // where the focus is
    // The row positions whose tiles take input (enabled and shown), bit i for position i.
    unsigned rowTakesInput = kWholeRow;
    // Where the focus last was in the row, -1 for nowhere yet: Tab comes back there.
    int lastInRow = -1;
};

struct KeyCommand {
    enum class Kind {
        PassOn,       // not the board's: the window, its menu or its shortcuts take it
        Drop,         // the board's, but it does nothing now
        PressSlot,    // press the tile in slot `target`, as a mouse press would
        PressFocused, // press what has the focus, agari or a tile
        FocusAgari,   // the focus to agari, moved by a key
        FocusRow,     // the focus to the tile at row position `target`, moved by a key
    };
    Kind kind = Kind::PassOn;
    int target = 0;

    bool operator==(const KeyCommand&) const = default;
};

// The one table of the board's keys: the letters A to M press the held tiles from the left and
// N the drawn tile; Space, Return, Enter and Select press what has the focus; a held key
// presses once (its repeats are dropped); Tab and Shift+Tab move between agari and the row,
// coming back to the tile last focused there while it takes input, else to the first that
// does (on the idle board none does, and the focus stays on agari); the arrows, Home and End
// move along the row to the tile asked for or the nearest beyond it that takes input, and at
// the ends the focus stays where it is. Keys held with Ctrl, Alt or Meta are the menu's.
KeyCommand keyCommand(const KeyStroke& stroke);

// The letter that presses the tile in `slot` (0..13): "A" to "M" for slots 1 to 13, "N" for 0.
std::string slotLetter(int slot);

// The key a screen reader names for pressing what has the focus.
inline constexpr const char* kPressKeyName = "Space";

// Row position (0..13) of the tile in `slot`, and back: Te(1..13) from the left, Te(0) last.
int rowPosition(int slot);
int slotAt(int rowPosition);

} // namespace game
