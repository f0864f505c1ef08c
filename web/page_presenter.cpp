// The game's dialogs on the page.
#include "web/page_presenter.h"

#include "game/design.h"
#include "game/dialog_texts.h"
#include "web/page_calls.h"

#include <utility>

namespace web {

namespace {

// The ending's dialogs stand where the desktop puts them against its window: from the game
// area's corner, in pixels.
constexpr int kEndingLeft = game::twipsToPixels(game::kPlaceOffsetLeftTwips);
constexpr int kEndingTop = game::twipsToPixels(game::kPlaceOffsetTopTwips);

} // namespace

void PagePresenter::showGameOver(const std::string& message, Closed closed) {
    pending_ = std::move(closed);
    qv_page_show_game_over(message.c_str(), kEndingLeft, kEndingTop);
}

void PagePresenter::showClear(int score, const std::string& message, Closed closed) {
    pending_ = std::move(closed);
    qv_page_show_clear(game::clearCaption(score).c_str(), message.c_str(), kEndingLeft, kEndingTop);
}

void PagePresenter::showScores(const std::array<int, logic::kHistorySize>& scoreRows,
                               int historyTotal, Closed closed) {
    pending_ = std::move(closed);
    qv_page_show_scores(game::scoreLabelsText().c_str(),
                        game::scoreValuesText(scoreRows, historyTotal).c_str());
}

void PagePresenter::showVersion(Closed closed) {
    pending_ = std::move(closed);
    qv_page_show_version();
}

void PagePresenter::dialogClosed() {
    // Taken out first: the continuation may open the next dialog.
    Closed closed = std::exchange(pending_, nullptr);
    if (closed) {
        closed();
    }
}

} // namespace web
