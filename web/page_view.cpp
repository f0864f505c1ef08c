// The game's view on the page.
#include "web/page_view.h"

#include "web/page_calls.h"

#include <cmath>

namespace web {

void PageView::showFace(int slot, int value, int tileSet) {
    if (value >= 1 && value <= 9 && tileSet >= 0 && tileSet <= 2) {
        qv_page_show_face(slot, value, tileSet);
    }
}

void PageView::showBack(int slot) {
    qv_page_show_back(slot);
}

void PageView::setTileEnabled(int slot, bool enabled) {
    qv_page_set_tile_enabled(slot, enabled ? 1 : 0);
}

void PageView::setTileVisible(int slot, bool visible) {
    qv_page_set_tile_visible(slot, visible ? 1 : 0);
}

void PageView::setCaption(game::Caption control, const std::string& text) {
    qv_page_set_caption(static_cast<int>(control), text.c_str());
}

void PageView::setTextColour(game::Caption control, game::ColourWord colour) {
    qv_page_set_text_colour(static_cast<int>(control), colour);
}

void PageView::setNokoriVisible(bool visible) {
    qv_page_set_nokori_visible(visible ? 1 : 0);
}

void PageView::setTimerOn(bool on) {
    if (on) {
        // Rounded up, as `now` is rounded down: a tick is never counted early.
        clock_.start(static_cast<std::int64_t>(std::ceil(qv_page_now_ms())));
    } else {
        clock_.stop();
    }
    qv_page_set_timer(on ? 1 : 0);
}

std::int64_t PageView::nowForTicks() {
    return static_cast<std::int64_t>(std::floor(qv_page_now_ms()));
}

void PageView::setRestartEnabled(bool enabled) {
    qv_page_set_restart_enabled(enabled ? 1 : 0);
}

void PageView::setAgariAction(game::AgariAction action) {
    // The button is named by what it does, in the game's words, whatever count its caption shows.
    qv_page_set_agari_action(game::agariCaption(action));
}

} // namespace web
