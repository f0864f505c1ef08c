// One run of the game in the page.
#include "web/page_run.h"

#include "game/design.h"
#include "web/page_calls.h"

namespace web {

// The members are built in declaration order, so the random source, view, presenter and store
// already exist when form_ is handed them; the beep service goes straight to the page.
PageRun::PageRun(std::uint64_t seed, std::optional<std::string> kept)
    : random_(seed), store_(std::move(kept)),
      form_(view_, game::Services{&random_, &presenter_, &store_, [] { qv_page_beep(); }}) {}

int PageRun::tick() {
    // The view works out how many ticks are due and runs the form's timer handler once for each;
    // the milliseconds it gives back become the page's next wake time.
    return view_.tickAsDue([this] { form_.Timer1_Timer(); });
}

game::BoardKey PageRun::boardKey(std::string_view key, std::string_view code) {
    using game::BoardKey;
    // One ASCII letter of either case, such as "a" or "Q", is a letter key; an accented letter is
    // more than one UTF-8 byte and falls through to Other.
    if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= 'a' && key[0] <= 'z'))) {
        return BoardKey::Letter;
    }
    struct Name {
        std::string_view key;
        BoardKey board;
    };
    static constexpr Name kNames[] = {
        {" ", BoardKey::Space},        {"Select", BoardKey::Select},    {"Tab", BoardKey::Tab},
        {"ArrowLeft", BoardKey::Left}, {"ArrowRight", BoardKey::Right}, {"ArrowUp", BoardKey::Up},
        {"ArrowDown", BoardKey::Down}, {"Home", BoardKey::Home},        {"End", BoardKey::End},
    };
    // The code tells the two Enter keys apart: the keypad's is Enter, the main one Return.
    if (key == "Enter") {
        return code == "NumpadEnter" ? BoardKey::Enter : BoardKey::Return;
    }
    // Names not in the table, such as "Escape", become Other.
    for (const Name& name : kNames) {
        if (name.key == key) {
            return name.board;
        }
    }
    return BoardKey::Other;
}

namespace {

// A shortcut as the design names it ("F5", "Ctrl+X"), pressed with exactly its modifiers.
bool pressed(std::string_view shortcut, std::string_view key, const PageRun::Modifiers& mods) {
    constexpr std::string_view kCtrl = "Ctrl+";
    const bool ctrl = shortcut.substr(0, kCtrl.size()) == kCtrl;
    if (ctrl) {
        shortcut.remove_prefix(kCtrl.size());
    }
    // Ctrl must match the shortcut exactly, and Alt, Shift or Meta refuse it, so Ctrl+Shift+X is
    // not Ctrl+X.
    if (mods.ctrl != ctrl || mods.alt || mods.shift || mods.meta) {
        return false;
    }
    if (shortcut.size() == 1) {
        // Clearing bit 0x20 makes a lowercase key uppercase: "x" (0x78) becomes 'X' (0x58).
        return key.size() == 1 && (key[0] & ~0x20) == shortcut[0];
    }
    return key == shortcut;
}

// Alt and the access key that "&" marks in the text of an item on the menu bar, by the key's
// place on the keyboard (its code), whatever character the layout gives it.
bool pressedAccessKey(std::string_view text, std::string_view code,
                      const PageRun::Modifiers& mods) {
    const std::size_t amp = text.find('&');
    // The code names the key's place, so "KeyV" matches an item marked "&V" whatever the layout
    // types there.
    return mods.alt && !mods.ctrl && !mods.shift && !mods.meta && amp + 1 < text.size() &&
           code.size() == 4 && code.substr(0, 3) == "Key" && code[3] == text[amp + 1];
}

} // namespace

const char* PageRun::answerName(KeyAnswer answer) {
    // Indexed by the enum's value, so these names must stay in the order NotOurs, Taken, OpenMenu,
    // EndRun.
    static const char* const kNames[] = {"", "taken", "menu", "end"};
    return kNames[static_cast<int>(answer)];
}

PageRun::KeyAnswer PageRun::key(std::string_view key, std::string_view code, Modifiers mods,
                                bool autoRepeat, int focusSlot, int lastSlot,
                                unsigned slotsTakingInput) {
    // The menu's shortcuts are the game's in every state: F5 never reloads the page, even
    // where it does nothing (on the idle board, under a dialog, once the run has ended).
    const bool idle = autoRepeat || form_.unloaded();
    if (pressed(game::kMenuRestartShortcut, key, mods)) {
        if (!idle) {
            form_.mnuRet_Click();
        }
        return KeyAnswer::Taken;
    }
    if (pressed(game::kMenuScoresShortcut, key, mods)) {
        if (!idle) {
            form_.mnuSco_Click();
        }
        return KeyAnswer::Taken;
    }
    if (pressedAccessKey(game::kMenuVersionText, code, mods)) {
        if (!idle) {
            form_.mnuVer_Click();
        }
        return KeyAnswer::Taken;
    }
    // Ending the run or opening the menu is left to the page only while no dialog is open;
    // otherwise the key is just swallowed.
    const bool menuFree = !idle && !form_.dialogOpen();
    if (pressed(game::kMenuEndShortcut, key, mods)) {
        return menuFree ? KeyAnswer::EndRun : KeyAnswer::Taken;
    }
    if (pressedAccessKey(game::kMenuGameText, code, mods)) {
        return menuFree ? KeyAnswer::OpenMenu : KeyAnswer::Taken;
    }
    // Board keys count only while the board has the keyboard and the run goes on.
    if (focusSlot == kNoBoard || form_.unloaded()) {
        return KeyAnswer::NotOurs;
    }
    game::KeyStroke stroke;
    stroke.key = boardKey(key, code);
    stroke.letter = stroke.key == game::BoardKey::Letter ? static_cast<char>(key[0] & ~0x20) : 0;
    stroke.shift = mods.shift;
    stroke.otherMods = mods.ctrl || mods.alt || mods.meta;
    stroke.autoRepeat = autoRepeat;
    stroke.focus = focusSlot < 0 ? game::kFocusOnAgari : game::rowPosition(focusSlot);
    stroke.lastInRow = lastSlot < 0 ? -1 : game::rowPosition(lastSlot);
    stroke.rowTakesInput = 0;
    // Bit s of the slot mask moves to bit rowPosition(s), the order the key tables work in.
    for (int slot = 0; slot < logic::kTileSlots; ++slot) {
        if (((slotsTakingInput >> slot) & 1U) != 0) {
            stroke.rowTakesInput |= 1U << game::rowPosition(slot);
        }
    }
    const game::KeyCommand command = game::keyCommand(stroke);
    using Kind = game::KeyCommand::Kind;
    switch (command.kind) {
    case Kind::PassOn:
        return KeyAnswer::NotOurs;
    // Drop swallows the key with no action.
    case Kind::Drop:
        break;
    case Kind::PressSlot:
        form_.Te_MouseDown(command.target);
        break;
    case Kind::PressFocused:
        // A focusSlot of -1 means agari has the focus.
        if (focusSlot < 0) {
            form_.agari_MouseDown();
        } else {
            form_.Te_MouseDown(focusSlot);
        }
        break;
    case Kind::FocusAgari:
        qv_page_focus(-1);
        break;
    case Kind::FocusRow:
        // The command's target is a row position; slotAt turns it back into the slot the page
        // knows.
        qv_page_focus(game::slotAt(command.target));
        break;
    }
    return KeyAnswer::Taken;
}

} // namespace web
