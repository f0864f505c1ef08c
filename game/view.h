// What the game shows: the operations the flow performs on the main window's controls, in
// plain values. A front end (the desktop window, a web page) implements them; the flow never
// knows which one it drives.
#pragma once

#include "logic/counts.h"

#include <cstdint>
#include <string>

namespace game {

// Colour words 0x00BBGGRR (red in the low byte), and the ones the game uses.
using ColourWord = std::uint32_t;

inline constexpr ColourWord kDarkGreen = 0x8000;   // the window's back and its labels' back
inline constexpr ColourWord kDimGreen = 0xC000;    // label texts while idle and after an ending
inline constexpr ColourWord kBrightGreen = 0xFF00; // label texts in play
inline constexpr ColourWord kOlive = 0xC0C0;       // the rank label from 初段
inline constexpr ColourWord kYellow = 0xFFFF;      // the rank label at 名人
inline constexpr ColourWord kTeal = 0x808000;      // the score table's back
inline constexpr ColourWord kCyan = 0xFFFF00;      // the score table's text

// Te(0..13): slot 0 the drawn tile, set apart on the right; slots 1..13 the held tiles.
using logic::kTileSlots;

// The labels and the button whose caption or text colour the flow sets. Label2 ("得点") only
// ever changes colour; agari only its caption.
enum class Caption { Label1, Label2, Label3, Nokori, Agari };

// What a press on agari does next: start a game from the idle board, or declare the hand in
// play. A front end reads it from here, never from the caption, which counts the won hands.
enum class AgariAction { Start, Declare };

class View {
  public:
    virtual ~View() = default;

    // Te(slot) shows the face of `value` (1..9) in tile set `tileSet` (0 characters, 1 circles,
    // 2 bamboo). A value or set outside those leaves the slot showing what it showed.
    virtual void showFace(int slot, int value, int tileSet) = 0;
    // Te(slot) shows a tile's back.
    virtual void showBack(int slot) = 0;
    // A disabled tile keeps its picture and ignores the player.
    virtual void setTileEnabled(int slot, bool enabled) = 0;
    // A hidden tile is not drawn and ignores the player.
    virtual void setTileVisible(int slot, bool visible) = 0;
    // UTF-8; the empty text leaves the control blank. Line breaks are CR LF.
    virtual void setCaption(Caption control, const std::string& text) = 0;
    // The text colour; the back stays dark green.
    virtual void setTextColour(Caption control, ColourWord colour) = 0;
    virtual void setNokoriVisible(bool visible) = 0;
    // Timer1: while on, the front end calls Form1::Timer1_Timer every 1000 ms; switching it on
    // starts a fresh interval, so the first tick comes a second later.
    virtual void setTimerOn(bool on) = 0;
    // mnuRet (F5): disabled, it is greyed out and takes no choice.
    virtual void setRestartEnabled(bool enabled) = 0;
    // Set with every change of the board's state: Start on the idle board, Declare in play.
    virtual void setAgariAction(AgariAction action) = 0;
    // The two layout steps of the startup: the window centred on the whole screen, then the
    // fourteen tiles placed (Te(i) at (30 i - 9, 25) for i = 1..13, Te(0) at (441, 25)).
    virtual void centreOnScreen() = 0;
    virtual void placeTiles() = 0;
};

} // namespace game
