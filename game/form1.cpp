// The game flow: startup, idle board, deals, discards, the countdown, declaring and ending.
#include "form1.h"

#include "logic/counts.h"
#include "logic/hand_text.h"
#include "logic/waits.h"
#include "ui/dialog_presenter.h"
#include "ui/main_window.h"

#include <iostream>

namespace game {

using ui::Caption;

namespace {
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
} // namespace

Form1::Form1(ui::MainWindow& window, Services services)
    : window_(window), services_(std::move(services)),
      recordFile_(services_.recordPath.toStdString()) {
    connect(&window_, &ui::MainWindow::agariMouseDown, this, &Form1::agari_MouseDown);
    connect(&window_, &ui::MainWindow::tileMouseDown, this, &Form1::Te_MouseDown);
    connect(&window_, &ui::MainWindow::tileDoubleClick, this, &Form1::Te_DblClick);
    connect(&window_, &ui::MainWindow::timerTick, this, &Form1::Timer1_Timer);
    connect(&window_, &ui::MainWindow::restartChosen, this, &Form1::mnuRet_Click);
    connect(&window_, &ui::MainWindow::scoresChosen, this, &Form1::mnuSco_Click);
    connect(&window_, &ui::MainWindow::versionChosen, this, &Form1::mnuVer_Click);
    connect(&window_, &ui::MainWindow::unloading, this, &Form1::Form_Unload);
}

Form1::~Form1() = default;

// ---------------------------------------------------------------------------------------
// Startup

void Form1::Form_Load() {
    // The rank names are a constant table (rankNames()), ready before the record is read.
    loadRecord();
    showRank(); // the last step of settling the history (loadRecord settled the ring)
    // The generator in services_.random was seeded once from the clock when the program
    // started; nothing seeds it again.
    window_.centreOnScreen();
    window_.placeTiles();
    hand_.buildWall();
    static const char* const kFullWidth[] = {"",   "１", "２", "３", "４",  "５",
                                             "６", "７", "８", "９", "１０"};
    for (int n = 1; n <= 10; ++n) {
        countLabels_[n] = QString::fromUtf8(kFullWidth[n]);
    }
    裏側();
}

// ---------------------------------------------------------------------------------------
// Idle board

void Form1::裏側() {
    gameState_ = GameState::Idle;
    timeLeft_ = logic::kGameSeconds;
    agariCount_ = 0;
    endingRecorded_ = false;
    colourLabels(ui::kDimGreen);
    window_.setNokoriVisible(false);
    window_.setCaption(Caption::Label1, QString::number(timeLeft_));
    window_.setCaption(Caption::Agari, QStringLiteral("スタート"));
    for (int slot = 0; slot < ui::MainWindow::kTileCount; ++slot) {
        window_.showBack(slot);
        window_.setTileEnabled(slot, false);
    }
    window_.setRestartEnabled(false);
}

// ---------------------------------------------------------------------------------------
// The button: start a game while idle, declare a win in play

void Form1::agari_MouseDown() {
    if (gameState_ == GameState::Idle) {
        startGame();
    } else {
        declare();
    }
}

void Form1::startGame() {
    colourLabels(ui::kBrightGreen);
    window_.setNokoriVisible(true);
    for (int slot = 0; slot < ui::MainWindow::kTileCount; ++slot) {
        window_.setTileEnabled(slot, true);
    }
    window_.setCaption(Caption::Agari, QStringLiteral("上がり"));
    window_.setTimerOn(true);
    window_.setRestartEnabled(true);
    配牌();
}

void Form1::配牌() {
    gameState_ = GameState::InPlay;
    // The sets follow each other 0, 1, 2, 0, ...; a fresh record starts with circles.
    int next = tileSet_.value_or(0) + 1;
    if (next == logic::kTileSets) {
        next = 0;
    }
    tileSet_ = next;
    hand_.shuffleWall(*services_.random);
    showDeal();
}

// The thirteen and the first draw of the wall as it stands.
void Form1::showDeal() {
    hand_.dealHand();
    showHand();
}

// The fourteen faces in the deal's tile set, and the number of the draw.
void Form1::showHand() {
    const int set = tileSet_.value_or(-1);
    for (int slot = 0; slot < ui::MainWindow::kTileCount; ++slot) {
        window_.showFace(slot, hand_.hand[slot], set);
    }
    window_.setCaption(Caption::Nokori, QString::number(hand_.drawNumber()));
}

// ---------------------------------------------------------------------------------------
// Discards

void Form1::Te_MouseDown(int index) {
    切る(index);
}

void Form1::Te_DblClick(int index) {
    切る(index);
}

void Form1::切る(int index) {
    // Discarding from a complete hand instead of declaring it ends the game.
    const logic::Judgement judgement = 判定();
    if (judgement.agariFlag != 0) {
        gameOverMessage_ = text(logic::agariMessage(judgement));
        Over();
        return;
    }
    if (hand_.wallUsedUp()) {
        // No tile left to draw: the pressed tile vanishes as if thrown away.
        window_.setCaption(Caption::Nokori, QString());
        window_.setTileVisible(index, false);
        gameOverMessage_ = QStringLiteral("\r\nツモがありません。");
        Over();
        window_.setTileVisible(index, true);
        return;
    }
    hand_.discardTile(index);
    showHand();
}

void Form1::mnuRet_Click() {
    // The same deal again: same thirteen, same draws; the clock runs on.
    showDeal();
}

logic::Judgement Form1::判定() const {
    return logic::判定(hand_);
}

// ---------------------------------------------------------------------------------------
// Countdown

void Form1::Timer1_Timer() {
    if (timeLeft_ > 0) {
        --timeLeft_;
    }
    if (timeLeft_ == 0) {
        // Out of time does not end the game; there is just nothing left to score.
        colourLabels(ui::kDimGreen);
    }
    window_.setCaption(Caption::Label1, QString::number(timeLeft_));
}

// ---------------------------------------------------------------------------------------
// Declaring and ending

void Form1::declare() {
    if (判定().agariFlag != 1) {
        gameOverMessage_ = text(logic::notAgariMessage(hand_));
        Over();
        return;
    }
    ++agariCount_;
    window_.setCaption(Caption::Agari, countLabels_[agariCount_]);
    if (agariCount_ == 10) {
        clear();
        return;
    }
    配牌(); // the clock runs on through the new deal
}

// Both endings alike: the clock stops, the game's score goes into the ring, the labels dim,
// the rank label follows the new total and the bell rings. The board keeps the last hand
// until the ending's dialog has been closed.
void Form1::finishGame(int score) {
    window_.setTimerOn(false);
    history_.recordScore(score);
    endingRecorded_ = true;
    history_.sumHistory();
    showRank();
    colourLabels(ui::kDimGreen);
    services_.beep();
    // Saved before the dialog opens: a run that ends while it is open keeps the game.
    writeRecord();
}

// Each ending's dialog waits for the player; once it is closed, the idle board.
void Form1::Over() {
    finishGame(0);
    services_.presenter->showGameOver(gameOverMessage_);
    裏側();
}

void Form1::clear() {
    finishGame(timeLeft_);
    services_.presenter->showClear(timeLeft_, text(history_.clearMessage(history_.rankIndex())));
    裏側();
}

// ---------------------------------------------------------------------------------------
// Rank label

void Form1::showRank() {
    window_.setCaption(Caption::Label3, text(rankNames().at(history_.rankIndex())));
}

// Label1, Label2 and nokori take the base colour, and so does the rank label below 初段.
void Form1::colourLabels(ui::ColourWord base) {
    window_.setTextColour(Caption::Label1, base);
    window_.setTextColour(Caption::Label2, base);
    window_.setTextColour(Caption::Nokori, base);
    paintRank(base);
}

// The dan ranks and 名人 keep their own colour in every state of the board.
void Form1::paintRank(ui::ColourWord base) {
    ui::ColourWord colour = base;
    switch (history_.rankTier()) {
    case RankTier::Kyu:
        break;
    case RankTier::Dan:
        colour = ui::kOlive;
        break;
    case RankTier::Meijin:
        colour = ui::kYellow;
        break;
    }
    window_.setTextColour(Caption::Label3, colour);
}

// ---------------------------------------------------------------------------------------
// Menu dialogs

void Form1::mnuSco_Click() {
    services_.presenter->showScores(history_.fillScoreRows(), history_.historyTotal);
}

void Form1::mnuVer_Click() {
    services_.presenter->showVersion();
}

// ---------------------------------------------------------------------------------------
// Record file

void Form1::loadRecord() {
    std::string error;
    const record::Record read = recordFile_.load(error);
    if (!error.empty()) {
        std::cerr << "quorvane: " << error << std::endl;
    }
    history_.settleHistory(read.historyPos, read.history);
    tileSet_ = read.tileSet;
}

void Form1::saveRecord() {
    // A game still in play counts as finished with 0; the total and the label stay.
    if (gameState_ == GameState::InPlay && !endingRecorded_) {
        history_.recordScore(0);
        endingRecorded_ = true;
    }
    writeRecord();
}

// The twelve lines as they stand. A save that fails as the one before it did is not told
// again: the player already has that line.
void Form1::writeRecord() {
    std::array<int, logic::kHistorySize> ring{};
    for (int slot = 1; slot <= logic::kHistorySize; ++slot) {
        ring[slot - 1] = history_.history[slot];
    }
    std::string error;
    if (!recordFile_.save(record::formatRecord(history_.historyPos, ring, tileSet_), error) &&
        error != lastSaveError_) {
        std::cerr << "quorvane: " << error << std::endl;
    }
    lastSaveError_ = error;
}

void Form1::Form_Unload() {
    // The window's closing is never held up: the record is written and the program ends.
    saveRecord();
}

} // namespace game
