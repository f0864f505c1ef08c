// The presenter of the running game: builds each dialog over the main window, places it and
// runs its modal loop.
#include "exec_presenter.h"

#include "message_dialog.h"
#include "placement.h"
#include "score_dialog.h"
#include "version_dialog.h"

namespace ui {

ExecPresenter::ExecPresenter(QWidget& owner) : owner_(owner) {}

void ExecPresenter::showGameOver(const QString& message) {
    MessageDialog gameOver(&owner_, gameOverDesign(), message);
    showPlaced(gameOver);
}

void ExecPresenter::showClear(int score, const QString& message) {
    MessageDialog cle(&owner_, clearDesign(score), message);
    showPlaced(cle);
}

void ExecPresenter::showPlaced(QDialog& dialog) {
    placeFromOwner(dialog, owner_);
    dialog.exec();
}

// The score table and the version dialog centre themselves over the main window.
void ExecPresenter::showScores(const std::array<int, logic::kHistorySize>& scoreRows,
                               int historyTotal) {
    ScoreDialog score(&owner_, scoreRows, historyTotal);
    score.exec();
}

void ExecPresenter::showVersion() {
    VersionDialog rokver(&owner_);
    rokver.exec();
}

} // namespace ui
