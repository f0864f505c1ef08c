// The board's key table: each row a key as the player presses it, and what it does.
#include "game/key_commands.h"

#include <gtest/gtest.h>
#include <ostream>

namespace game {

// kNames is indexed by the kind's integer value, so its order must follow KeyCommand::Kind.
void PrintTo(const KeyCommand& c, std::ostream* out) {
    static const char* const kNames[] = {"PassOn",       "Drop",       "PressSlot",
                                         "PressFocused", "FocusAgari", "FocusRow"};
    *out << kNames[int(c.kind)] << " " << c.target;
}

} // namespace game

namespace {

using game::BoardKey;
using game::KeyCommand;
using game::KeyStroke;
using Kind = KeyCommand::Kind;

// The focus value the stroke carries while agari holds the focus, as opposed to a row position 0
// to 13.
constexpr int kAgari = game::kFocusOnAgari;

// The name is printed when the row fails, so each row needs a name that tells which case broke.
struct Row {
    const char* name;
    KeyStroke stroke;
    KeyCommand command;
};

TEST(KeyCommands, OneTableForTheBoard) {
    // As the rows fill it, a stroke is: key, character, Shift, another modifier, held
    // (auto-repeat), focus position, a bit mask of row positions that take input, and the last
    // focused position. Worked masks: Right from 3 with 0b101111 skips clear bit 4 to 5. Tab from
    // agari with 0b0110000 and last focus 2 finds bit 2 clear and goes to 4. With mask 0, Tab
    // stays on agari.
    const Row rows[] = {
        {"A presses the leftmost held tile", {BoardKey::Letter, 'A'}, {Kind::PressSlot, 1}},
        {"M presses the last held tile", {BoardKey::Letter, 'M'}, {Kind::PressSlot, 13}},
        {"N presses the drawn tile", {BoardKey::Letter, 'N'}, {Kind::PressSlot, 0}},
        {"O is no tile's", {BoardKey::Letter, 'O', false, false, false, 4}, {Kind::PassOn}},
        {"a letter from the row too",
         {BoardKey::Letter, 'C', false, false, false, 7},
         {Kind::PressSlot, 3}},
        {"a held letter presses once", {BoardKey::Letter, 'A', false, false, true}, {Kind::Drop}},
        {"Shift+A is not a tile's", {BoardKey::Letter, 'A', true}, {Kind::PassOn}},
        {"Alt+A is the version item", {BoardKey::Letter, 'A', false, true}, {Kind::PassOn}},
        {"Ctrl+N is not a tile's", {BoardKey::Letter, 'N', false, true}, {Kind::PassOn}},
        {"Space presses agari", {BoardKey::Space}, {Kind::PressFocused}},
        {"Return presses a tile",
         {BoardKey::Return, 0, false, false, false, 5},
         {Kind::PressFocused}},
        {"keypad Enter presses", {BoardKey::Enter}, {Kind::PressFocused}},
        {"Select presses", {BoardKey::Select}, {Kind::PressFocused}},
        {"a held Space presses once", {BoardKey::Space, 0, false, false, true}, {Kind::Drop}},
        {"Shift+Space is not the board's", {BoardKey::Space, 0, true}, {Kind::PassOn}},
        {"Tab from agari to the row's first", {BoardKey::Tab}, {Kind::FocusRow, 0}},
        {"Shift+Tab from the row to agari",
         {BoardKey::Tab, 0, true, false, false, 3},
         {Kind::FocusAgari}},
        {"Backtab", {BoardKey::Backtab, 0, true}, {Kind::FocusRow, 0}},
        {"Tab back to the tile last focused",
         {BoardKey::Tab, 0, false, false, false, kAgari, game::kWholeRow, 6},
         {Kind::FocusRow, 6}},
        {"Tab on the idle board stays on agari",
         {BoardKey::Tab, 0, false, false, false, kAgari, 0, 6},
         {Kind::FocusAgari}},
        {"Tab past a last tile that takes no input",
         {BoardKey::Tab, 0, false, false, false, kAgari, 0b0110000, 2},
         {Kind::FocusRow, 4}},
        {"Right skips a tile that takes no input",
         {BoardKey::Right, 0, false, false, false, 3, 0b101111},
         {Kind::FocusRow, 5}},
        {"Left at the end stays", {BoardKey::Left, 0, false, false, false, 0}, {Kind::FocusRow, 0}},
        {"Right with nothing beyond stays",
         {BoardKey::Right, 0, false, false, false, 3, 0b1000},
         {Kind::FocusRow, 3}},
        {"Ctrl+Tab is not the board's", {BoardKey::Tab, 0, false, true}, {Kind::PassOn}},
        {"Left along the row", {BoardKey::Left, 0, false, false, false, 3}, {Kind::FocusRow, 2}},
        {"Up as Left", {BoardKey::Up, 0, false, false, false, 3}, {Kind::FocusRow, 2}},
        {"Right along the row", {BoardKey::Right, 0, false, false, false, 3}, {Kind::FocusRow, 4}},
        {"Down as Right", {BoardKey::Down, 0, false, false, false, 12}, {Kind::FocusRow, 13}},
        {"Home to the left end", {BoardKey::Home, 0, false, false, false, 9}, {Kind::FocusRow, 0}},
        {"End to the drawn tile", {BoardKey::End, 0, false, false, false, 2}, {Kind::FocusRow, 13}},
        {"arrows on agari are not the row's",
         {BoardKey::Right, 0, false, false, false, kAgari},
         {Kind::PassOn}},
        {"Shift+Right is not the row's",
         {BoardKey::Right, 0, true, false, false, 3},
         {Kind::PassOn}},
        {"any other key", {BoardKey::Other, 0, false, false, false, 3}, {Kind::PassOn}},
    };
    // Each row is checked on its own, so one wrong row does not hide the others.
    for (const Row& r : rows) {
        EXPECT_EQ(game::keyCommand(r.stroke), r.command) << r.name;
    }
}

// The letters a screen reader names are the ones that press, and the row runs Te(1) to Te(13)
// from the left, then Te(0).
TEST(KeyCommands, LettersAndRowMatchTheSlots) {
    // Every slot's letter, pressed bare, must press that slot. rowPosition and slotAt must undo
    // each other, so the row order and the slot numbers cannot drift apart.
    for (int slot = 0; slot < logic::kTileSlots; ++slot) {
        const std::string letter = game::slotLetter(slot);
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_EQ(game::keyCommand({BoardKey::Letter, letter[0]}),
                  (KeyCommand{Kind::PressSlot, slot}))
            << "slot " << slot;
        EXPECT_EQ(game::slotAt(game::rowPosition(slot)), slot);
    }
    // Anchors the two ends: slot 1 is A at the left end, and the drawn slot 0 is N at row position
    // 13.
    EXPECT_EQ(game::slotLetter(1), "A");
    EXPECT_EQ(game::slotLetter(0), "N");
    EXPECT_EQ(game::rowPosition(1), 0);
    EXPECT_EQ(game::rowPosition(0), 13);
}

} // namespace
