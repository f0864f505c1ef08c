// The calls the page's script makes into the game as the player and the timer act: plain C
// functions over the one run of the page.
#include "record/record_store.h"
#include "record/record_text.h"
#include "web/page_run.h"
#include "web/record_carry.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

std::unique_ptr<web::PageRun> run;
std::string lastRecord; // what qv_record_if_closed handed out, valid until the next call
std::string carried;    // what qv_record_read handed out, valid until the next call

} // namespace

extern "C" {

// The startup, on the record the browser keeps; or, with `keptBytes` >= 0, on the `keptBytes`
// bytes at `kept`, a record the player loaded (through the heap, NULs and all).
void qv_form_load(std::uint32_t seedHigh, std::uint32_t seedLow, const char* kept, int keptBytes) {
    const std::uint64_t seed = (std::uint64_t{seedHigh} << 32) | seedLow;
    std::optional<std::string> record;
    if (keptBytes >= 0) {
        record.emplace(kept, static_cast<std::size_t>(keptBytes));
    }
    const bool loaded = record.has_value();
    run = std::make_unique<web::PageRun>(seed, std::move(record));
    run->form().Form_Load();
    if (loaded) {
        run->keepLoadedRecord();
    }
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

// The page's timer woke: gives the milliseconds until it is to wake again, -1 for never.
int qv_tick() {
    return run->tick();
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

// A key as the browser gives it (see PageRun::key); `onBoard` while the board has the
// keyboard. Gives what the page is to do with it: "" nothing (it is the browser's), "taken",
// "menu" (open the game menu from the keyboard) or "end" (end the run).
const char* qv_key(const char* key, const char* code, int ctrl, int alt, int shift, int meta,
                   int autoRepeat, int onBoard, int focusSlot, int lastSlot, int slotsTakingInput) {
    const web::PageRun::Modifiers mods{ctrl != 0, alt != 0, shift != 0, meta != 0};
    return web::PageRun::answerName(run->key(key, code, mods, autoRepeat != 0,
                                             onBoard != 0 ? focusSlot : web::PageRun::kNoBoard,
                                             lastSlot, static_cast<unsigned>(slotsTakingInput)));
}

// The record written as a close would write it: the page does so whenever it is hidden, as it
// may never be shown again.
void qv_save_record() {
    run->saveIfClosed();
}

// The twelve lines that closing now would write, for the player to save as a file.
const char* qv_record_if_closed() {
    lastRecord = run->form().recordIfClosed();
    return lastRecord.c_str();
}

// The record's name: the desktop's file, which the player saves the record as.
const char* qv_record_name() {
    return record::kRecordFileName;
}

// The idle board with no dialog over it, where a record the player loaded takes over the run.
int qv_idle_board() {
    return run->form().idleBoard() ? 1 : 0;
}

// The record file the player chose (record_carry.js), exported by name here rather than in
// the list the site is linked with.

// The most bytes of a record file that the reader looks at.
EMSCRIPTEN_KEEPALIVE int qv_record_max_bytes() {
    return static_cast<int>(record::kMaxRecordBytes);
}

// The chosen file's `length` bytes, handed over through the heap: the twelve lines it reads as.
EMSCRIPTEN_KEEPALIVE const char* qv_record_read(const char* bytes, int length) {
    carried = web::carriedRecord(std::string_view(bytes, static_cast<std::size_t>(length)));
    return carried.c_str();
}
}
