// The presenter of the running game: builds each dialog over the main window, places it and
// runs its modal loop.
#include "exec_presenter.h"

#include "message_dialog.h"
#include "placement.h"
#include "score_dialog.h"
#include "version_dialog.h"

namespace ui {

ExecPresenter::ExecPresenter(QWidget& owner) : owner_(owner) {}

void ExecPresenter::showGameOver(const std::string& message, Closed closed) {
    {
        MessageDialog gameOver(&owner_, gameOverDesign(), QString::fromStdString(message));
        showPlaced(gameOver);
    }
    closed();
}

void ExecPresenter::showClear(int score, const std::string& message, Closed closed) {
    {
        MessageDialog cle(&owner_, clearDesign(score), QString::fromStdString(message));
        showPlaced(cle);
    }
    closed();
}

void ExecPresenter::showPlaced(QDialog& dialog) {
    placeFromOwner(dialog, owner_);
    dialog.exec();
}

// The score table and the version dialog centre themselves over the main window.
void ExecPresenter::showScores(const std::array<int, logic::kHistorySize>& scoreRows,
                               int historyTotal, Closed closed) {
    {
        ScoreDialog score(&owner_, scoreRows, historyTotal);
        score.exec();
    }
    closed();
}

void ExecPresenter::showVersion(Closed closed) {
    {
        VersionDialog rokver(&owner_);
        rokver.exec();
    }
    closed();
}

} // namespace ui
