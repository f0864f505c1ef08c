// The counts that the rules, the record file and the windows share, each named once here.
#pragma once

namespace logic {

// The fourteen tiles of a hand, one picture each: slot 0 the drawn tile, slots 1..13 the
// tiles held.
inline constexpr int kTileSlots = 14;

// A game starts with this many seconds on the clock. A clear scores the seconds left, so no
// game scores more; the record file and the score table rely on that bound too.
inline constexpr int kGameSeconds = 300;

// The ring of the last game scores: the record file keeps them, their total gives the rank and
// the score table shows them, newest first.
inline constexpr int kHistorySize = 10;

// Characters, circles and bamboo: one set of pictures per deal, in turn. The set is only a
// picture and never changes the rules.
inline constexpr int kTileSets = 3;

} // namespace logic
