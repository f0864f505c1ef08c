// The two texts of the score table: row labels and values, eleven lines each.
#pragma once

#include "logic/counts.h"

#include <QString>
#include <QStringList>
#include <array>

namespace ui {

// Rows 1 to 10 hold the newest to the oldest of the ten scores; the eleventh is their total.
// The eleven row labels, one per line. Row 1 has one space fewer than rows 2 to 9, so its
// colon stands a column to the left of the others; the table has always looked that way.
QStringList scoreLabelLines();

// The row labels joined by CR LF, with none after the last.
QString scoreLabelsText();

// scoreRows(1..10) and historyTotal in plain decimal, joined by CR LF, none after the last.
QString scoreValuesText(const std::array<int, logic::kHistorySize>& scoreRows, int historyTotal);

} // namespace ui
