// The page's side of each call, implemented in JavaScript (page_library.js) and linked into the
// module: plain numbers and UTF-8 texts.
#pragma once

#include <cstdint>

extern "C" {
void qv_page_show_face(int slot, int value, int tileSet);
void qv_page_show_back(int slot);
void qv_page_set_tile_enabled(int slot, int on);
void qv_page_set_tile_visible(int slot, int on);
void qv_page_set_caption(int control, const char* text);
void qv_page_set_text_colour(int control, std::uint32_t colourWord);
void qv_page_set_nokori_visible(int on);
void qv_page_set_timer(int on);
// Milliseconds on the page's monotonic clock (performance.now()), for the countdown.
double qv_page_now_ms();
void qv_page_set_restart_enabled(int on);
// The keyboard moved the focus to Te(slot), or to agari for -1: shown with its ring.
void qv_page_focus(int slot);
void qv_page_set_agari_action(const char* name);
void qv_page_beep();
void qv_page_show_game_over(const char* message);
void qv_page_show_clear(const char* caption, const char* message);
void qv_page_show_scores(const char* rowLabels, const char* values);
void qv_page_show_version();
int qv_page_save_record(const char* text);
}
