// The one way the game shows a dialog: it says what the dialog shows and what to do once the
// player has closed it. Nothing here waits: a presenter that runs a nested loop calls
// `closed` before it returns, one without (a web page) calls it later from its own event.
#pragma once

#include "logic/counts.h"

#include <array>
#include <functional>
#include <string>

namespace game {

class DialogPresenter {
  public:
    // Called exactly once, after the dialog has closed; never from inside the show call's
    // caller's stack when the presenter cannot wait there. A presenter that is torn down with
    // its dialog still open (the run ends) never calls it.
    using Closed = std::function<void()>;

    virtual ~DialogPresenter() = default;

    // Every dialog is modal over the main window: while it is open the board takes no input,
    // while the ticks of Timer1 go on if it is on. Messages are UTF-8 with CR LF line breaks.

    // GameOver: why the game was lost. The idle board comes once it is closed.
    virtual void showGameOver(const std::string& message, Closed closed) = 0;
    // cle: the cleared game's score, in the caption, and the rank message. The idle board
    // comes once it is closed.
    virtual void showClear(int score, const std::string& message, Closed closed) = 0;
    // score: the scores newest first (scoreRows(1) at index 0) and their total.
    virtual void showScores(const std::array<int, logic::kHistorySize>& scoreRows, int historyTotal,
                            Closed closed) = 0;
    // rokver.
    virtual void showVersion(Closed closed) = 0;
};

} // namespace game
