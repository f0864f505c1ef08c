// The page's side of each call, implemented in JavaScript (page_library.js) and linked into the
// module: plain numbers and UTF-8 texts. Each changes the page itself.
#pragma once

#include <cstdint>

extern "C" {
// Te(slot) shows picture `picture` of the tile strip (the three sets' faces 1..9 in turn, then
// the back), named `name` for a screen reader.
void qv_page_show_picture(int slot, int picture, const char* name);
void qv_page_set_tile_enabled(int slot, int on);
void qv_page_set_tile_visible(int slot, int on);
// The text of the element with the page's id `id` (Label1, Label2, Label3, nokori, agari, and
// the dialogs' fixed texts); CR LF breaks the line.
void qv_page_set_caption(const char* id, const char* text);
// An attribute of that element: what a screen reader says of it (aria-description, alt).
void qv_page_set_attribute(const char* id, const char* name, const char* value);
// Menu item `id`: its text with "&" before its access key, and its shortcut ("F5", "Ctrl+X"),
// empty for an item on the bar itself, which its access key with Alt chooses.
void qv_page_set_menu_item(const char* id, const char* text, const char* shortcut);
// The game area's client part under the menu bar, in pixels.
void qv_page_set_client_size(int width, int height);
// The element `id` writes in a font of the design: proportional ("ＭＳ Ｐゴシック") or not
// ("ＭＳ ゴシック"), `points` large, bold or not.
void qv_page_set_font(const char* id, int proportional, int points, int bold);
// A colour the page's style sheet takes by `name` (a CSS custom property, e.g. "--back").
void qv_page_set_colour(const char* name, std::uint32_t colourWord);
// The element `id` stands at (`left`, `top`) of the client area, `width` by `height` pixels.
void qv_page_place(const char* id, int left, int top, int width, int height);
void qv_page_set_text_colour(const char* id, std::uint32_t colourWord);
void qv_page_set_nokori_visible(int on);
// The countdown's timer: the core is to be woken (qv_tick) in `wakeInMs`; -1 switches it off.
void qv_page_set_timer(int wakeInMs);
// Milliseconds on the page's monotonic clock (performance.now()), for the countdown.
double qv_page_now_ms();
void qv_page_set_restart_enabled(int on);
// The keyboard moved the focus to Te(slot), or to agari for -1: shown with its ring.
void qv_page_focus(int slot);
void qv_page_set_agari_action(const char* name);
void qv_page_beep();
// The ending's dialogs, `left` and `top` pixels from the game area's corner; the others are
// centred over it.
void qv_page_show_game_over(const char* message, int left, int top);
void qv_page_show_clear(const char* caption, const char* message, int left, int top);
void qv_page_show_scores(const char* rowLabels, const char* values);
void qv_page_show_version();
// The record the browser keeps under `key`: its head, at most `capacity` bytes, copied into
// `buffer`; gives their number, or -1 when it keeps none. Saving gives 0 where it is refused.
int qv_page_read_record(const char* key, char* buffer, int capacity);
int qv_page_save_record(const char* key, const char* text);
}
