// The calls the page's script makes into the game as the player and the timer act: plain C
// functions over the one run of the page.
#include "web/page_run.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

std::unique_ptr<web::PageRun> run;
std::string lastRecord; // what qv_record_if_closed handed out, valid until the next call

} // namespace

extern "C" {

// The startup: `kept` is the record the browser kept, when `hasKept`.
void qv_form_load(std::uint32_t seedHigh, std::uint32_t seedLow, const char* kept, int hasKept) {
    const std::uint64_t seed = (std::uint64_t{seedHigh} << 32) | seedLow;
    run = std::make_unique<web::PageRun>(seed, hasKept != 0 ? std::optional<std::string>(kept)
                                                            : std::nullopt);
    run->form().Form_Load();
}

void qv_agari() {
    run->form().agari_MouseDown();
}

void qv_te_mousedown(int index) {
    run->form().Te_MouseDown(index);
}

void qv_te_dblclick(int index) {
    run->form().Te_DblClick(index);
}

void qv_tick() {
    run->form().Timer1_Timer();
}

void qv_ret() {
    run->form().mnuRet_Click();
}

void qv_sco() {
    run->form().mnuSco_Click();
}

void qv_ver() {
    run->form().mnuVer_Click();
}

void qv_dialog_closed() {
    run->presenter().dialogClosed();
}

// The run ends (Quorvaneの終了): the game in play is recorded as 0 and the record saved.
void qv_unload() {
    run->form().Form_Unload();
}

const char* qv_record_if_closed() {
    lastRecord = run->recordIfClosed();
    return lastRecord.c_str();
}
}
