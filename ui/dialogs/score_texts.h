// The two texts of the score table (row labels and values, eleven lines each) as QStrings.
#pragma once

#include "logic/counts.h"

#include <QString>
#include <QStringList>
#include <array>

namespace ui {

// The game's texts (game/dialog_texts.h), converted.
QStringList scoreLabelLines();

// The row labels joined by CR LF, with none after the last.
QString scoreLabelsText();

// scoreRows(1..10) and historyTotal in plain decimal, joined by CR LF, none after the last.
QString scoreValuesText(const std::array<int, logic::kHistorySize>& scoreRows, int historyTotal);

} // namespace ui
