// The presenter of the running game: builds each dialog over the main window, places it and
// runs its modal loop.
#pragma once

#include "ui/dialog_presenter.h"

class QDialog;
class QWidget;

namespace ui {

class ExecPresenter final : public DialogPresenter {
  public:
    // owner: the main window, which every dialog stands over.
    explicit ExecPresenter(QWidget& owner);

    void showGameOver(const QString& message) override;
    void showClear(int score, const QString& message) override;
    void showScores(const std::array<int, logic::kHistorySize>& scoreRows,
                    int historyTotal) override;
    void showVersion() override;

  private:
    // The ending's dialogs stand at their offset from the main window, wherever the player has
    // moved it since the last one.
    void showPlaced(QDialog& dialog);

    QWidget& owner_;
};

} // namespace ui
