// The presenter of the running game: builds each dialog over the main window, places it and
// runs its modal loop; the game goes on once that loop has returned.
#pragma once

#include "game/dialog_presenter.h"

class QDialog;
class QWidget;

namespace ui {

class ExecPresenter final : public game::DialogPresenter {
  public:
    // owner: the main window, which every dialog stands over.
    explicit ExecPresenter(QWidget& owner);

    // Each runs its dialog's modal loop and calls `closed` once the loop has returned.
    void showGameOver(const std::string& message, Closed closed) override;
    void showClear(int score, const std::string& message, Closed closed) override;
    void showScores(const std::array<int, logic::kHistorySize>& scoreRows, int historyTotal,
                    Closed closed) override;
    void showVersion(Closed closed) override;

  private:
    // The ending's dialogs stand at their offset from the main window, wherever the player has
    // moved it since the last one.
    void showPlaced(QDialog& dialog);

    QWidget& owner_;
};

} // namespace ui
