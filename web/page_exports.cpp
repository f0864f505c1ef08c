// The browser edition's one run of the game: the core's Form1 with the page's view, presenter
// and store, and the calls the page's script makes into it as the player and the timer act.
#include "game/form1.h"
#include "logic/random_source.h"
#include "record/record_text.h"
#include "web/page_calls.h"
#include "web/page_presenter.h"
#include "web/page_store.h"
#include "web/page_view.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Run {
    Run(std::uint64_t seed, std::optional<std::string> kept)
        : random(seed), store(std::move(kept)),
          form(view, game::Services{&random, &presenter, &store, [] { qv_page_beep(); }}) {}

    // The twelve lines that a close would write now, the run left as it is: a game in play
    // counts as 0, unless its ending has recorded it already (its dialog is open).
    std::string recordIfClosed() const {
        game::ScoreHistory history = form.history();
        if (form.gameState() == game::GameState::InPlay && !presenter.endingOpen()) {
            history.recordScore(0);
        }
        std::array<int, logic::kHistorySize> ring{};
        for (int slot = 1; slot <= logic::kHistorySize; ++slot) {
            ring[static_cast<std::size_t>(slot - 1)] =
                history.history[static_cast<std::size_t>(slot)];
        }
        return record::formatRecord(history.historyPos, ring, form.tileSet());
    }

    logic::SeededRandom random;
    web::PageView view;
    web::PagePresenter presenter;
    web::PageStore store;
    game::Form1 form;
};

std::unique_ptr<Run> run;
std::string lastText; // what qv_record_if_closed handed out, valid until the next call

} // namespace

extern "C" {

// The startup: `kept` is the record the browser kept, when `hasKept`.
void qv_form_load(std::uint32_t seedHigh, std::uint32_t seedLow, const char* kept, int hasKept) {
    const std::uint64_t seed = (std::uint64_t{seedHigh} << 32) | seedLow;
    run = std::make_unique<Run>(seed, hasKept != 0 ? std::optional<std::string>(kept)
                                                   : std::optional<std::string>());
    run->form.Form_Load();
}

void qv_agari() {
    run->form.agari_MouseDown();
}

void qv_te_mousedown(int index) {
    run->form.Te_MouseDown(index);
}

void qv_te_dblclick(int index) {
    run->form.Te_DblClick(index);
}

void qv_tick() {
    run->form.Timer1_Timer();
}

void qv_ret() {
    run->form.mnuRet_Click();
}

void qv_sco() {
    run->form.mnuSco_Click();
}

void qv_ver() {
    run->form.mnuVer_Click();
}

void qv_dialog_closed() {
    run->presenter.dialogClosed();
}

// The run ends (Quorvaneの終了): the game in play is recorded as 0 and the record saved.
void qv_unload() {
    run->form.Form_Unload();
}

const char* qv_record_if_closed() {
    lastText = run->recordIfClosed();
    return lastText.c_str();
}
}
