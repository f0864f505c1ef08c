// The texts of the dialogs that carry numbers.
#include "dialog_texts.h"

namespace game {

namespace {

// Separators go only between lines, never after the last; an empty list gives the empty string.
std::string joinedByCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

} // namespace

std::string clearCaption(int score) {
    // A score of 57, for example, gives クリアー(57点).
    return "クリアー(" + std::to_string(score) + "点)";
}

std::vector<std::string> scoreLabelLines() {
    return {"   1:",  "    2:", "    3:", "    4:", "    5:", "    6:",
            "    7:", "    8:", "    9:", "   10:", "合計:"};
}

std::string scoreLabelsText() {
    return joinedByCrLf(scoreLabelLines());
}

std::string scoreValuesText(const std::array<int, logic::kHistorySize>& scoreRows,
                            int historyTotal) {
    std::vector<std::string> lines;
    // The ten rows come first, in the caller's order, then the total as the eleventh line,
    // matching the eleven labels of scoreLabelLines row for row.
    for (const int score : scoreRows) {
        lines.push_back(std::to_string(score));
    }
    lines.push_back(std::to_string(historyTotal));
    return joinedByCrLf(lines);
}

} // namespace game
