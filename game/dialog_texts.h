// The texts of the dialogs that carry numbers: the clear's caption and the score table's two
// columns. Every front end shows them as they are.
#pragma once

#include "logic/counts.h"

#include <array>
#include <string>
#include <vector>

namespace game {

// "クリアー(", the cleared game's score, "点)".
std::string clearCaption(int score);

// Rows 1 to 10 hold the newest to the oldest of the ten scores; the eleventh is their total.
// The eleven row labels, one per line. Row 1 has one space fewer than rows 2 to 9, so its
// colon stands a column to the left of the others; the table has always looked that way.
std::vector<std::string> scoreLabelLines();

// The row labels joined by CR LF, with none after the last.
std::string scoreLabelsText();

// scoreRows(1..10) and historyTotal in plain decimal, joined by CR LF, none after the last.
std::string scoreValuesText(const std::array<int, logic::kHistorySize>& scoreRows,
                            int historyTotal);

} // namespace game
