// The page's side of the front end's calls, recorded.
#include "page_calls_recorder.h"

#include "web/page_calls.h"

#include <algorithm>

namespace webtest {

// A function-local static: every call in the process writes into this one record until reset()
// replaces it.
PageCalls& pageCalls() {
    static PageCalls calls;
    return calls;
}

void reset() {
    // A fresh PageCalls brings tiles back to fourteen empty strings, focus to -2 and stored to
    // empty.
    pageCalls() = PageCalls{};
}

} // namespace webtest

using webtest::pageCalls;

extern "C" {
// at() throws std::out_of_range for a slot outside 0..13 instead of writing past the fourteen
// entries.
void qv_page_show_picture(int slot, int picture, const char* name) {
    pageCalls().tiles.at(static_cast<std::size_t>(slot)) =
        std::to_string(picture) + "/" + std::string(name);
}
// Calls the tests never inspect are accepted and dropped.
void qv_page_set_tile_enabled(int, int) {}
void qv_page_set_tile_visible(int, int) {}
// Every caption is kept in design under its id, and Label1 and agari are also copied to their own
// fields.
void qv_page_set_caption(const char* id, const char* text) {
    const std::string control = id;
    pageCalls().design[control] = text;
    if (control == "Label1") {
        pageCalls().label1 = text;
    }
    if (control == "agari") {
        pageCalls().agariCaption = text;
    }
}
void qv_page_set_attribute(const char* id, const char* name, const char* value) {
    pageCalls().design[std::string(id) + " " + name] = value;
}
void qv_page_set_menu_item(const char* id, const char* text, const char* shortcut) {
    pageCalls().design[id] = std::string(text) + " " + shortcut;
}
// For example, ("nokori", 1, 9, 1) is stored under "font nokori" as "Pgothic 9 bold".
void qv_page_set_font(const char* id, int proportional, int points, int bold) {
    pageCalls().design[std::string("font ") + id] = std::string(proportional != 0 ? "P" : "") +
                                                    "gothic " + std::to_string(points) +
                                                    (bold != 0 ? " bold" : "");
}
void qv_page_set_colour(const char* name, std::uint32_t colourWord) {
    pageCalls().design[name] = std::to_string(colourWord);
}
void qv_page_place(const char* id, int left, int top, int width, int height) {
    pageCalls().design[std::string("place ") + id] =
        std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" +
        std::to_string(height);
}
void qv_page_set_client_size(int width, int height) {
    pageCalls().design["size"] = std::to_string(width) + "x" + std::to_string(height);
}
void qv_page_set_text_colour(const char*, std::uint32_t) {}
void qv_page_set_nokori_visible(int) {}
// A negative wake time counts as the timer stopped, and zero or more as running.
void qv_page_set_timer(int wakeInMs) {
    pageCalls().timerOn = wakeInMs >= 0;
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
void qv_page_show_game_over(const char* message, int left, int top) {
    pageCalls().dialogs.push_back(std::string("game over: ") + message + " @" +
                                  std::to_string(left) + "," + std::to_string(top));
}
void qv_page_show_clear(const char* caption, const char* message, int left, int top) {
    pageCalls().dialogs.push_back(std::string("clear: ") + caption + "|" + message + " @" +
                                  std::to_string(left) + "," + std::to_string(top));
}
void qv_page_show_scores(const char* rowLabels, const char* values) {
    pageCalls().dialogs.push_back(std::string("scores: ") + rowLabels + "|" + values);
}
void qv_page_show_version() {
    pageCalls().dialogs.push_back("version");
}
// Every read logs its key, even when nothing is stored. Without a stored value it returns -1.
// Otherwise it copies at most `capacity` bytes, NULs included, adds no terminator, and returns the
// count copied, so an oversized stored value is cut at the capacity.
int qv_page_read_record(const char* key, char* buffer, int capacity) {
    pageCalls().keys.emplace_back(key);
    if (!pageCalls().stored) {
        return -1;
    }
    const std::string& kept = *pageCalls().stored;
    const int length = std::min(capacity, static_cast<int>(kept.size()));
    std::copy_n(kept.data(), length, buffer);
    return length;
}
// Every save reports success, and the key and text are kept in call order.
int qv_page_save_record(const char* key, const char* text) {
    pageCalls().keys.emplace_back(key);
    pageCalls().saves.emplace_back(text);
    return 1;
}
}
