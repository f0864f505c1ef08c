// Form1: the game. Owns all game state and runs the flow of every event of the main window.
#pragma once

#include "game/score_history.h"
#include "logic/counts.h"
#include "logic/hand.h"
#include "logic/judgement.h"
#include "record/record_file.h"
#include "ui/colour_word.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace ui {
class MainWindow;
class DialogPresenter;
} // namespace ui

namespace game {

// In play from the first deal of a game until its ending; idle on the board of backs between.
enum class GameState { InPlay, Idle };

// What the game needs from outside, so that tests can pin it.
struct Services {
    logic::RandomSource* random = nullptr;    // seeded once per run, from the clock in production
    ui::DialogPresenter* presenter = nullptr; // shows a dialog modally, told what it shows
    std::function<void()> beep;               // the end-of-game sound
    QString recordPath = QStringLiteral("rok.ema");
};

class Form1 : public QObject {
    Q_OBJECT

  public:
    Form1(ui::MainWindow& window, Services services);
    ~Form1() override;

    // The startup; the window is shown idle once it is done.
    void Form_Load();

    // --- event handlers --------------------------------------------------------------
    void agari_MouseDown();
    void Te_MouseDown(int index);
    void Te_DblClick(int index);
    void Timer1_Timer();
    void mnuRet_Click();
    void mnuSco_Click();
    void mnuVer_Click();
    void Form_Unload();

    // --- procedures of the game --------------------------------------------------------
    void 裏側();
    void 配牌();
    void 切る(int index);
    logic::Judgement 判定() const;
    void Over();

    // --- state, read by tests ----------------------------------------------------------
    GameState gameState() const { return gameState_; }
    int timeLeft() const { return timeLeft_; }
    std::optional<int> tileSet() const { return tileSet_; }
    const logic::Hand& hand() const { return hand_; }
    const ScoreHistory& history() const { return history_; }

  private:
    void startGame();
    void showDeal();
    void declare();
    void clear();
    void finishGame(int score);
    void showHand();
    void showRank();
    void paintRank(ui::ColourWord base);
    void colourLabels(ui::ColourWord base);
    void loadRecord();
    void saveRecord();
    void writeRecord();

    ui::MainWindow& window_;
    Services services_;
    record::RecordFile recordFile_;

    logic::Hand hand_;
    ScoreHistory history_;
    std::array<QString, 11> countLabels_; // 1..10
    GameState gameState_ = GameState::Idle;
    int timeLeft_ = logic::kGameSeconds;
    int agariCount_ = 0;
    std::optional<int> tileSet_;
    // Set once an ending has recorded its score, until the idle board: a close request
    // arriving under the ending's dialog must not record the game a second time.
    bool endingRecorded_ = false;
    // The line of the last save that failed; empty after one that succeeded.
    std::string lastSaveError_;
    // What the game-over dialog says, set by the move that lost the game before Over runs.
    QString gameOverMessage_;
};

} // namespace game
