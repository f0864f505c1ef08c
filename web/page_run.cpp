// One run of the game in the page.
#include "web/page_run.h"

#include "web/page_calls.h"

namespace web {

PageRun::PageRun(std::uint64_t seed, std::optional<std::string> kept)
    : random_(seed), store_(std::move(kept)),
      form_(view_, game::Services{&random_, &presenter_, &store_, [] { qv_page_beep(); }}) {}

int PageRun::tick() {
    return view_.tickAsDue([this] { form_.Timer1_Timer(); });
}

game::BoardKey PageRun::boardKey(std::string_view key, std::string_view code) {
    using game::BoardKey;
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
    if (key == "Enter") {
        return code == "NumpadEnter" ? BoardKey::Enter : BoardKey::Return;
    }
    for (const Name& name : kNames) {
        if (name.key == key) {
            return name.board;
        }
    }
    return BoardKey::Other;
}

bool PageRun::key(std::string_view key, std::string_view code, bool shift, bool otherMods,
                  bool autoRepeat, int focusSlot, int lastSlot, unsigned slotsTakingInput) {
    game::KeyStroke stroke;
    stroke.key = boardKey(key, code);
    stroke.letter = stroke.key == game::BoardKey::Letter ? static_cast<char>(key[0] & ~0x20) : 0;
    stroke.shift = shift;
    stroke.otherMods = otherMods;
    stroke.autoRepeat = autoRepeat;
    stroke.focus = focusSlot < 0 ? game::kFocusOnAgari : game::rowPosition(focusSlot);
    stroke.lastInRow = lastSlot < 0 ? -1 : game::rowPosition(lastSlot);
    stroke.rowTakesInput = 0;
    for (int slot = 0; slot < logic::kTileSlots; ++slot) {
        if (((slotsTakingInput >> slot) & 1U) != 0) {
            stroke.rowTakesInput |= 1U << game::rowPosition(slot);
        }
    }
    const game::KeyCommand command = game::keyCommand(stroke);
    using Kind = game::KeyCommand::Kind;
    switch (command.kind) {
    case Kind::PassOn:
        return false;
    case Kind::Drop:
        break;
    case Kind::PressSlot:
        form_.Te_MouseDown(command.target);
        break;
    case Kind::PressFocused:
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
        qv_page_focus(game::slotAt(command.target));
        break;
    }
    return true;
}

} // namespace web
