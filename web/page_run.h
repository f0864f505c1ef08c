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

    // The modifiers held with a key.
    struct Modifiers {
        bool ctrl = false;
        bool alt = false;
        bool shift = false;
        bool meta = false;
    };
    // What the page does with a key once the game has seen it: leave it to the browser, keep
    // it from the browser (the game acted on it, or it does nothing now), or open the menu or
    // end the run, which only the page can.
    enum class KeyAnswer { NotOurs, Taken, OpenMenu, EndRun };

    // A key as the browser names it (KeyboardEvent.key and .code): the menu's shortcuts and
    // access keys, in any state, and the board's keys, when the board has the keyboard:
    // `focusSlot` is the slot of the tile with the focus, -1 for agari, or kNoBoard (a dialog
    // or the menu has the keyboard, or the focus is elsewhere). `lastSlot` is where the focus
    // last was in the row (-1 for nowhere); `slotsTakingInput` has bit s set while Te(s)
    // takes input. The game's tables decide, and the run acts: a press, a choice of the menu,
    // the focus moved (qv_page_focus).
    static constexpr int kNoBoard = -2;
    KeyAnswer key(std::string_view key, std::string_view code, Modifiers mods, bool autoRepeat,
                  int focusSlot, int lastSlot, unsigned slotsTakingInput);
    static const char* answerName(KeyAnswer answer);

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
