// The two texts of the score table: row labels and values, eleven lines each.
#include "score_texts.h"

namespace ui {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QStringList scoreLabelLines() {
    return {QStringLiteral("   1:"),  QStringLiteral("    2:"), QStringLiteral("    3:"),
            QStringLiteral("    4:"), QStringLiteral("    5:"), QStringLiteral("    6:"),
            QStringLiteral("    7:"), QStringLiteral("    8:"), QStringLiteral("    9:"),
            QStringLiteral("   10:"), QStringLiteral("合計:")};
}

QString scoreLabelsText() {
    return scoreLabelLines().join(kCrLf);
}

QString scoreValuesText(const std::array<int, logic::kHistorySize>& scoreRows, int historyTotal) {
    QStringList lines;
    for (int score : scoreRows) {
        lines << QString::number(score);
    }
    lines << QString::number(historyTotal);
    return lines.join(kCrLf);
}

} // namespace ui
