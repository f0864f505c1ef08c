// The game's dialogs on the page: the presenter hands what a dialog shows to the page's script,
// which shows it modally, and runs the game's continuation once the page says it has closed.
#pragma once

#include "game/dialog_presenter.h"

#include <string>

namespace web {

class PagePresenter final : public game::DialogPresenter {
  public:
    void showGameOver(const std::string& message, Closed closed) override;
    void showClear(int score, const std::string& message, Closed closed) override;
    void showScores(const std::array<int, logic::kHistorySize>& scoreRows, int historyTotal,
                    Closed closed) override;
    void showVersion(Closed closed) override;

    // The page has closed the open dialog: the game goes on where it showed it.
    void dialogClosed();

  private:
    Closed pending_;
};

} // namespace web
