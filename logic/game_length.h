// How long a game runs, which also bounds what one game can score.
#pragma once

namespace logic {

// A game starts with this many seconds on the clock. A clear scores the seconds left, so no
// game scores more; the record file and the score table rely on that bound too.
inline constexpr int kGameSeconds = 300;

} // namespace logic
