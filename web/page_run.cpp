// One run of the game in the page.
#include "web/page_run.h"

#include "record/record_text.h"
#include "web/page_calls.h"

#include <array>

namespace web {

PageRun::PageRun(std::uint64_t seed, std::optional<std::string> kept)
    : random_(seed), store_(std::move(kept)),
      form_(view_, game::Services{&random_, &presenter_, &store_, [] { qv_page_beep(); }}) {}

int PageRun::tick() {
    return view_.tickAsDue([this] { form_.Timer1_Timer(); });
}

std::string PageRun::recordIfClosed() const {
    game::ScoreHistory history = form_.history();
    if (form_.gameState() == game::GameState::InPlay && !presenter_.endingOpen()) {
        history.recordScore(0);
    }
    std::array<int, logic::kHistorySize> ring{};
    for (int slot = 1; slot <= logic::kHistorySize; ++slot) {
        ring[static_cast<std::size_t>(slot - 1)] = history.history[static_cast<std::size_t>(slot)];
    }
    return record::formatRecord(history.historyPos, ring, form_.tileSet());
}

} // namespace web
