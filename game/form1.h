// Form1: the game. Owns all game state and runs the flow of every event of the main window,
// in plain C++: it shows through a View and a DialogPresenter and keeps the record through a
// RecordStore, whichever front end gives them.
#pragma once

#include "game/dialog_presenter.h"
#include "game/score_history.h"
#include "game/services.h"
#include "game/view.h"
#include "logic/counts.h"
#include "logic/hand.h"
#include "logic/judgement.h"

#include <array>
#include <optional>
#include <string>

namespace game {

// In play from the first deal of a game until its ending; idle on the board of backs between.
enum class GameState { InPlay, Idle };

class Form1 {
  public:
    Form1(View& view, Services services);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The startup; the window is shown idle once it is done.
    void Form_Load();

    // --- event handlers: a front end calls these as the player and the timer act ---------
    // While a dialog is open the board takes no input: the handlers of the player's
    // presses and choices do nothing until its `closed` has run. Ticks go on.
    void agari_MouseDown();
    void Te_MouseDown(int index);
    void Te_DblClick(int index);
    void Timer1_Timer();
    void mnuRet_Click();
    void mnuSco_Click();
    void mnuVer_Click();
    // The window is closing, whatever closed it: the record is written. Runs once; later
    // calls do nothing. The window's closing is never held up.
    void Form_Unload();

    // --- state, read by front ends and tests --------------------------------------------
    GameState gameState() const { return gameState_; }
    int timeLeft() const { return timeLeft_; }
    std::optional<int> tileSet() const { return tileSet_; }
    const logic::Hand& hand() const { return hand_; }
    const ScoreHistory& history() const { return history_; }
    bool dialogOpen() const { return dialogOpen_; }
    // The run has ended (Form_Unload has run): nothing the player does reaches the game.
    bool unloaded() const { return unloaded_; }
    // The idle board, with no dialog over it: where a new record may take over the run.
    bool idleBoard() const { return gameState_ == GameState::Idle && !dialogOpen_; }
    // The twelve lines that closing the window now would write, the run left as it is: a
    // front end that may never get its close (a page hidden on a phone) writes these.
    std::string recordIfClosed() const;

  private:
    // --- procedures of the game ----------------------------------------------------------
    void 裏側();
    void 配牌();
    void 切る(int index);
    logic::Judgement 判定() const;
    void Over(const std::string& message);

    void startGame();
    bool tilesTakePresses() const;
    void showDeal();
    void declare();
    void clear();
    void finishGame(int score);
    void showHand();
    void showRank();
    void paintRank(ColourWord base);
    void colourLabels(ColourWord base);
    void loadRecord();
    ScoreHistory historyIfClosed() const;
    std::string recordLines(const ScoreHistory& history) const;
    void saveRecord();
    void writeRecord();
    // Opens a dialog through the presenter; `then` runs once it has closed.
    template <typename Show> void openDialog(Show show, DialogPresenter::Closed then);

    View& view_;
    Services services_;

    logic::Hand hand_;
    ScoreHistory history_;
    GameState gameState_ = GameState::Idle;
    int timeLeft_ = logic::kGameSeconds;
    int agariCount_ = 0;
    std::optional<int> tileSet_;
    // Set once an ending has recorded its score, until the idle board: a close request
    // arriving under the ending's dialog must not record the game a second time.
    bool endingRecorded_ = false;
    // From the opening of a dialog until its `closed` has run.
    bool dialogOpen_ = false;
    bool unloaded_ = false;
};

} // namespace game
