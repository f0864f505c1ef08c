// The two texts of the score table as the desktop's labels take them.
#include "score_texts.h"

#include "game/dialog_texts.h"

namespace ui {

QStringList scoreLabelLines() {
    QStringList lines;
    for (const std::string& line : game::scoreLabelLines()) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

QString scoreLabelsText() {
    return QString::fromStdString(game::scoreLabelsText());
}

QString scoreValuesText(const std::array<int, logic::kHistorySize>& scoreRows, int historyTotal) {
    return QString::fromStdString(game::scoreValuesText(scoreRows, historyTotal));
}

} // namespace ui
