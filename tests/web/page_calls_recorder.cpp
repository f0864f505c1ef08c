// The page's side of the front end's calls, recorded.
#include "page_calls_recorder.h"

#include "web/page_calls.h"

namespace webtest {

PageCalls& pageCalls() {
    static PageCalls calls;
    return calls;
}

void reset() {
    pageCalls() = PageCalls{};
}

} // namespace webtest

using webtest::pageCalls;

extern "C" {
void qv_page_show_face(int slot, int value, int tileSet) {
    pageCalls().tiles.at(static_cast<std::size_t>(slot)) =
        std::to_string(value) + "/" + std::to_string(tileSet);
}
void qv_page_show_back(int slot) {
    pageCalls().tiles.at(static_cast<std::size_t>(slot)) = "back";
}
void qv_page_set_tile_enabled(int, int) {}
void qv_page_set_tile_visible(int, int) {}
void qv_page_set_caption(int control, const char* text) {
    if (control == 0) {
        pageCalls().label1 = text;
    }
    if (control == 4) {
        pageCalls().agariCaption = text;
    }
}
void qv_page_set_text_colour(int, std::uint32_t) {}
void qv_page_set_nokori_visible(int) {}
void qv_page_set_timer(int on) {
    pageCalls().timerOn = on != 0;
}
double qv_page_now_ms() {
    return pageCalls().nowMs;
}
void qv_page_set_restart_enabled(int) {}
void qv_page_focus(int slot) {
    pageCalls().focus = slot;
}
void qv_page_set_agari_action(const char* name) {
    pageCalls().agariName = name;
}
void qv_page_beep() {
    ++pageCalls().beeps;
}
void qv_page_show_game_over(const char* message) {
    pageCalls().dialogs.push_back(std::string("game over: ") + message);
}
void qv_page_show_clear(const char* caption, const char* message) {
    pageCalls().dialogs.push_back(std::string("clear: ") + caption + "|" + message);
}
void qv_page_show_scores(const char* rowLabels, const char* values) {
    pageCalls().dialogs.push_back(std::string("scores: ") + rowLabels + "|" + values);
}
void qv_page_show_version() {
    pageCalls().dialogs.push_back("version");
}
int qv_page_save_record(const char* text) {
    pageCalls().saves.emplace_back(text);
    return 1;
}
}
