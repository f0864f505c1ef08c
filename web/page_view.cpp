// The game's view on the page.
#include "web/page_view.h"

#include "game/design.h"
#include "web/page_calls.h"

#include <cmath>
#include <string>

namespace web {

namespace {

// The page's ids of the controls, by game::Caption.
const char* idOf(game::Caption control) {
    // The array is indexed by the Caption's integer value, so its five ids must stay in the order
    // of the Caption values.
    static const char* const kIds[] = {"Label1", "Label2", "Label3", "nokori", "agari"};
    return kIds[static_cast<int>(control)];
}

// The design's rectangle goes to the page field by field, as left, top, width and height.
void place(const char* id, const game::DesignRect& at) {
    qv_page_place(id, at.left, at.top, at.width, at.height);
}

// The two flags cross to the page as 1 or 0, between the point size and after it.
void font(const char* id, const game::DesignFont& f) {
    qv_page_set_font(id, f.proportional ? 1 : 0, f.points, f.bold ? 1 : 0);
}

// The tile strip's pictures: the faces of each set in turn, then the back.
constexpr int kBackPicture = logic::kTileSets * 9;

} // namespace

void PageView::centreOnScreen() {
    qv_page_set_client_size(game::kClientWidth, game::kClientHeight);
    place("Label1", game::kLabel1Rect);
    place("Label2", game::kLabel2Rect);
    place("Label3", game::kLabel3Rect);
    place("nokori", game::kNokoriRect);
    place("agari", game::kAgariRect);
    font("Label1", game::kLabel1Font);
    font("Label2", game::kLabel2Font);
    font("Label3", game::kLabel3Font);
    font("nokori", game::kWindowFont);
    font("agari", game::kAgariFont);
    qv_page_set_text_colour("nokori", game::kBrightGreen);
    // These names start with "--", so they are set as style properties on the page rather than as
    // colours of single controls.
    qv_page_set_colour("--back", game::kDarkGreen);
    qv_page_set_colour("--score-back", game::kTeal);
    qv_page_set_colour("--score-text", game::kCyan);
    // The game menu and the version item get an empty shortcut string.
    qv_page_set_menu_item("mnuGame", game::kMenuGameText, "");
    qv_page_set_menu_item("mnuRet", game::kMenuRestartText, game::kMenuRestartShortcut);
    qv_page_set_menu_item("mnuSco", game::kMenuScoresText, game::kMenuScoresShortcut);
    qv_page_set_menu_item("mnuEnd", game::kMenuEndText, game::kMenuEndShortcut);
    qv_page_set_menu_item("mnuVer", game::kMenuVersionText, "");
    qv_page_set_caption("Label2", game::kScoreLabelText);
    qv_page_set_attribute("Label1", "aria-description", game::kSecondsLeftDescription);
    qv_page_set_attribute("Label3", "aria-description", game::kRankDescription);
    qv_page_set_attribute("nokori", "aria-description", game::kDrawNumberDescription);
    qv_page_set_caption("GameOverCaption", game::kGameOverCaption);
    qv_page_set_attribute("GameOverSign", "alt", game::kWarningSignName);
    qv_page_set_caption("GameOverOk", game::kOkText);
    qv_page_set_attribute("cleSign", "alt", game::kInfoSignName);
    qv_page_set_caption("cleOk", game::kOkText);
    qv_page_set_caption("scoreCaption", game::kScoreTableCaption);
    qv_page_set_caption("scoreLabel3", game::kScoreTableTitle);
    qv_page_set_caption("rokverCaption", game::kVersionCaption);
    // The caption is read from the temporary string returned by versionLine, which lives until the
    // call returns.
    qv_page_set_caption("rokverLabel1", game::versionLine().c_str());
    qv_page_set_caption("rokverLabel2", game::kVersionNotice);
}

// Each slot's control id is "Te" followed by the slot number, so slot 3 is placed as "Te3" at
// tileRect(3).
void PageView::placeTiles() {
    for (int slot = 0; slot < logic::kTileSlots; ++slot) {
        place(("Te" + std::to_string(slot)).c_str(), game::tileRect(slot));
    }
}

// The picture index counts nine faces per set, so set 1 with value 4 is picture 12. A value or set
// out of range sends nothing, and the slot keeps whatever it showed.
void PageView::showFace(int slot, int value, int tileSet) {
    if (value >= 1 && value <= 9 && tileSet >= 0 && tileSet < logic::kTileSets) {
        qv_page_show_picture(slot, tileSet * 9 + value - 1, game::tileName(value, tileSet).c_str());
    }
}

void PageView::showBack(int slot) {
    // The back is the picture just after the last set's ninth face.
    qv_page_show_picture(slot, kBackPicture, game::kBackName);
}

void PageView::setTileEnabled(int slot, bool enabled) {
    qv_page_set_tile_enabled(slot, enabled ? 1 : 0);
}

void PageView::setTileVisible(int slot, bool visible) {
    qv_page_set_tile_visible(slot, visible ? 1 : 0);
}

void PageView::setCaption(game::Caption control, const std::string& text) {
    qv_page_set_caption(idOf(control), text.c_str());
}

void PageView::setTextColour(game::Caption control, game::ColourWord colour) {
    qv_page_set_text_colour(idOf(control), colour);
}

void PageView::setNokoriVisible(bool visible) {
    qv_page_set_nokori_visible(visible ? 1 : 0);
}

// Starting sets the page timer to the clock's wait until its first tick. Stopping passes -1, the
// same value tickAsDue returns while the timer is off.
void PageView::setTimerOn(bool on) {
    if (on) {
        // Rounded up, as `now` is rounded down: a tick is never counted early.
        const auto now = static_cast<std::int64_t>(std::ceil(qv_page_now_ms()));
        clock_.start(now);
        qv_page_set_timer(static_cast<int>(clock_.untilNextTick(now)));
    } else {
        clock_.stop();
        qv_page_set_timer(-1);
    }
}

std::int64_t PageView::nowForTicks() {
    // This rounds down, the other half of the ceiling taken at start: a start read at 1000.4 ms
    // counts from 1001, and a later check at 2000.9 ms reads 2000.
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
