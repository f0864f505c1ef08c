// The one way the game shows a modal dialog: it says what the dialog shows, and the presenter
// builds, places and runs it. Tests put a recorder in its place.
#pragma once

#include "logic/counts.h"

#include <QString>
#include <array>

namespace ui {

class DialogPresenter {
  public:
    virtual ~DialogPresenter() = default;

    // Each shows its dialog modally over the main window and returns once the player has
    // closed it. Messages have CR LF line breaks.

    // GameOver: why the game was lost.
    virtual void showGameOver(const QString& message) = 0;
    // cle: the cleared game's score, in the caption, and the rank message.
    virtual void showClear(int score, const QString& message) = 0;
    // score: the scores newest first (scoreRows(1) at index 0) and their total.
    virtual void showScores(const std::array<int, logic::kHistorySize>& scoreRows,
                            int historyTotal) = 0;
    // rokver.
    virtual void showVersion() = 0;
};

} // namespace ui
