// One run of the game in the page.
#include "web/page_run.h"

#include "web/page_calls.h"

namespace web {

PageRun::PageRun(std::uint64_t seed, std::optional<std::string> kept)
    : random_(seed), store_(std::move(kept)),
      form_(view_, game::Services{&random_, &presenter_, &store_, [] { qv_page_beep(); }}) {}

int PageRun::tick() {
    return view_.tickAsDue([this] { form_.Timer1_Timer(); });
}

} // namespace web
