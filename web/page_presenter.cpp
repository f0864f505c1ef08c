// The game's dialogs on the page.
#include "web/page_presenter.h"

#include "web/page_calls.h"

#include <utility>

namespace web {

void PagePresenter::open(Closed closed, bool ending) {
    pending_ = std::move(closed);
    ending_ = ending;
}

void PagePresenter::showGameOver(const std::string& message, Closed closed) {
    open(std::move(closed), true);
    qv_page_show_game_over(message.c_str());
}

void PagePresenter::showClear(int score, const std::string& message, Closed closed) {
    open(std::move(closed), true);
    qv_page_show_clear(clearCaption(score).c_str(), message.c_str());
}

void PagePresenter::showScores(const std::array<int, logic::kHistorySize>& scoreRows,
                               int historyTotal, Closed closed) {
    open(std::move(closed), false);
    qv_page_show_scores(scoreLabelsText().c_str(),
                        scoreValuesText(scoreRows, historyTotal).c_str());
}

void PagePresenter::showVersion(Closed closed) {
    open(std::move(closed), false);
    qv_page_show_version();
}

void PagePresenter::dialogClosed() {
    // Taken out first: the continuation may open the next dialog.
    Closed closed = std::exchange(pending_, nullptr);
    if (closed) {
        closed();
    }
}

std::string PagePresenter::scoreLabelsText() {
    // Row 1 has one space fewer than rows 2 to 9, as the table has always shown it.
    std::string text = "   1:";
    for (int row = 2; row <= logic::kHistorySize; ++row) {
        text += "\r\n";
        text += row < 10 ? "    " : "   ";
        text += std::to_string(row) + ":";
    }
    return text + "\r\n合計:";
}

std::string PagePresenter::scoreValuesText(const std::array<int, logic::kHistorySize>& scoreRows,
                                           int historyTotal) {
    std::string text;
    for (const int score : scoreRows) {
        text += std::to_string(score) + "\r\n";
    }
    return text + std::to_string(historyTotal);
}

std::string PagePresenter::clearCaption(int score) {
    return "クリアー(" + std::to_string(score) + "点)";
}

} // namespace web
