// One run of the game in the page: the core's Form1 with the page's view, presenter and store,
// from the startup to the end of the run.
#pragma once

#include "game/form1.h"
#include "game/key_commands.h"
#include "logic/random_source.h"
#include "web/page_presenter.h"
#include "web/page_store.h"
#include "web/page_view.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace web {

class PageRun {
  public:
    // `seed`: once per run, from the clock (the page's tests pin it); `kept`: the record the
    // browser kept, if any.
    PageRun(std::uint64_t seed, std::optional<std::string> kept);
    PageRun(const PageRun&) = delete;
    PageRun& operator=(const PageRun&) = delete;

    game::Form1& form() { return form_; }
    PagePresenter& presenter() { return presenter_; }

    // The countdown's ticks that the time passed since the game started has made due, late
    // ones included (a frozen or cached page catches up here); gives the milliseconds until
    // the next, or -1 while the timer is off.
    int tick();

    // Writes the record as closing now would write it, the run left as it is.
    void saveIfClosed() { store_.save(form_.recordIfClosed()); }
    // The run started on a record the player loaded: the browser keeps that record from now.
    void keepLoadedRecord() { store_.keepLoaded(); }

    // A key pressed on the board, as the browser names it (KeyboardEvent.key and .code), with
    // the modifiers held and where the focus is and was in the row, by slot (-1 for agari or
    // none); `slotsTakingInput` has bit s set while Te(s) takes input. The game's key table
    // decides, and the run acts: a press, or the focus moved (qv_page_focus). False when the
    // key is not the board's, for the page to leave to the browser.
    bool key(std::string_view key, std::string_view code, bool shift, bool otherMods,
             bool autoRepeat, int focusSlot, int lastSlot, unsigned slotsTakingInput);

    // The board's name for a key the browser names so.
    static game::BoardKey boardKey(std::string_view key, std::string_view code);

  private:
    logic::SeededRandom random_;
    PageView view_;
    PagePresenter presenter_;
    PageStore store_;
    game::Form1 form_;
};

} // namespace web
