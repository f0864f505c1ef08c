// The game flow: startup, idle board, deals, discards, the countdown, declaring and ending.
#include "form1.h"

#include "game/wins.h"
#include "logic/counts.h"
#include "logic/hand_text.h"
#include "logic/waits.h"
#include "record/record_text.h"

#include <string>

namespace game {

Form1::Form1(View& view, Services services) : view_(view), services_(std::move(services)) {}

// ---------------------------------------------------------------------------------------
// Startup

void Form1::Form_Load() {
    // The rank names are a constant table (rankNames()), ready before the record is read.
    loadRecord();
    showRank(); // the last step of settling the history (loadRecord settled the ring)
    // The generator in services_.random was seeded once from the clock when the program
    // started; nothing seeds it again.
    view_.centreOnScreen();
    view_.placeTiles();
    hand_.buildWall();
    裏側();
}

// ---------------------------------------------------------------------------------------
// Idle board

void Form1::裏側() {
    gameState_ = GameState::Idle;
    timeLeft_ = logic::kGameSeconds;
    agariCount_ = 0;
    endingRecorded_ = false;
    colourLabels(kDimGreen);
    view_.setNokoriVisible(false);
    view_.setCaption(Caption::Label1, std::to_string(timeLeft_));
    view_.setCaption(Caption::Agari, agariCaption(AgariAction::Start));
    view_.setAgariAction(AgariAction::Start);
    for (int slot = 0; slot < kTileSlots; ++slot) {
        view_.showBack(slot);
        view_.setTileEnabled(slot, false);
        // A tile that vanished at the end of the wall is back among the backs.
        view_.setTileVisible(slot, true);
    }
    view_.setRestartEnabled(false);
}

// ---------------------------------------------------------------------------------------
// The button: start a game while idle, declare a win in play

void Form1::agari_MouseDown() {
    if (dialogOpen_) {
        return;
    }
    if (gameState_ == GameState::Idle) {
        startGame();
    } else {
        declare();
    }
}

void Form1::startGame() {
    colourLabels(kBrightGreen);
    view_.setNokoriVisible(true);
    for (int slot = 0; slot < kTileSlots; ++slot) {
        view_.setTileEnabled(slot, true);
    }
    view_.setCaption(Caption::Agari, agariCaption(AgariAction::Declare));
    view_.setAgariAction(AgariAction::Declare);
    view_.setTimerOn(true);
    view_.setRestartEnabled(true);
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
    for (int slot = 0; slot < kTileSlots; ++slot) {
        view_.showFace(slot, hand_.hand[slot], set);
    }
    view_.setCaption(Caption::Nokori, std::to_string(hand_.drawNumber()));
}

// ---------------------------------------------------------------------------------------
// Discards

void Form1::Te_MouseDown(int index) {
    if (tilesTakePresses()) {
        切る(index);
    }
}

void Form1::Te_DblClick(int index) {
    if (tilesTakePresses()) {
        切る(index);
    }
}

// The window disables the tiles on the idle board, but a front end cannot always keep a
// finger's press off a disabled control: a face-down tile is never discarded.
bool Form1::tilesTakePresses() const {
    return gameState_ == GameState::InPlay && !dialogOpen_;
}

void Form1::切る(int index) {
    // Discarding from a complete hand instead of declaring it ends the game.
    const logic::Judgement judgement = 判定();
    if (judgement.complete()) {
        Over(logic::agariMessage(judgement));
        return;
    }
    if (!hand_.discardTile(index)) {
        // No tile left to draw: the pressed tile vanishes as if thrown away, until the idle
        // board turns it face down again.
        view_.setCaption(Caption::Nokori, "");
        view_.setTileVisible(index, false);
        Over("\r\nツモがありません。");
        return;
    }
    showHand();
}

void Form1::mnuRet_Click() {
    // The window greys the item out on the idle board; a front end's shortcut may not know.
    if (dialogOpen_ || gameState_ != GameState::InPlay) {
        return;
    }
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
        colourLabels(kDimGreen);
    }
    view_.setCaption(Caption::Label1, std::to_string(timeLeft_));
}

// ---------------------------------------------------------------------------------------
// Declaring and ending

void Form1::declare() {
    if (!判定().complete()) {
        Over(logic::notAgariMessage(hand_));
        return;
    }
    ++agariCount_;
    view_.setCaption(Caption::Agari, winsLabel(agariCount_));
    if (agariCount_ == kWinsToClear) {
        clear();
        return;
    }
    配牌(); // the clock runs on through the new deal
}

// Both endings alike: the clock stops, the game's score goes into the ring, the labels dim,
// the rank label follows the new total and the bell rings. The board keeps the last hand
// until the ending's dialog has been closed.
void Form1::finishGame(int score) {
    view_.setTimerOn(false);
    history_.recordScore(score);
    endingRecorded_ = true;
    history_.sumHistory();
    showRank();
    colourLabels(kDimGreen);
    services_.beep();
    // Saved before the dialog opens: a run that ends while it is open keeps the game.
    writeRecord();
}

// Each ending's dialog waits for the player; once it is closed, the idle board.
void Form1::Over(const std::string& message) {
    finishGame(0);
    openDialog(
        [&](DialogPresenter::Closed closed) {
            services_.presenter->showGameOver(message, std::move(closed));
        },
        [this] { 裏側(); });
}

void Form1::clear() {
    finishGame(timeLeft_);
    const std::string message = history_.clearMessage(history_.rankIndex());
    openDialog(
        [&](DialogPresenter::Closed closed) {
            services_.presenter->showClear(timeLeft_, message, std::move(closed));
        },
        [this] { 裏側(); });
}

// The board takes no input from the opening until `then` has run; a presenter that waits
// in a nested loop runs it before it returns, one without runs it later.
template <typename Show> void Form1::openDialog(Show show, DialogPresenter::Closed then) {
    dialogOpen_ = true;
    show([this, then = std::move(then)] {
        dialogOpen_ = false;
        then();
    });
}

// ---------------------------------------------------------------------------------------
// Rank label

void Form1::showRank() {
    view_.setCaption(Caption::Label3, rankNames().at(history_.rankIndex()));
}

// Label1, Label2 and nokori take the base colour, and so does the rank label below 初段.
void Form1::colourLabels(ColourWord base) {
    view_.setTextColour(Caption::Label1, base);
    view_.setTextColour(Caption::Label2, base);
    view_.setTextColour(Caption::Nokori, base);
    paintRank(base);
}

// The dan ranks and 名人 keep their own colour in every state of the board.
void Form1::paintRank(ColourWord base) {
    ColourWord colour = base;
    switch (history_.rankTier()) {
    case RankTier::Kyu:
        break;
    case RankTier::Dan:
        colour = kOlive;
        break;
    case RankTier::Meijin:
        colour = kYellow;
        break;
    }
    view_.setTextColour(Caption::Label3, colour);
}

// ---------------------------------------------------------------------------------------
// Menu dialogs: the clock goes on under them

void Form1::mnuSco_Click() {
    if (dialogOpen_) {
        return;
    }
    openDialog(
        [&](DialogPresenter::Closed closed) {
            services_.presenter->showScores(history_.fillScoreRows(), history_.historyTotal,
                                            std::move(closed));
        },
        [] {});
}

void Form1::mnuVer_Click() {
    if (dialogOpen_) {
        return;
    }
    openDialog(
        [&](DialogPresenter::Closed closed) {
            services_.presenter->showVersion(std::move(closed));
        },
        [] {});
}

// ---------------------------------------------------------------------------------------
// Record

void Form1::loadRecord() {
    const record::Record read = services_.record->load();
    history_.settleHistory(read.historyPos, read.history);
    tileSet_ = read.tileSet;
}

// A game still in play counts as finished with 0, once: an ending has recorded its own. The
// total and the rank stay as they are.
ScoreHistory Form1::historyIfClosed() const {
    ScoreHistory history = history_;
    if (gameState_ == GameState::InPlay && !endingRecorded_) {
        history.recordScore(0);
    }
    return history;
}

std::string Form1::recordIfClosed() const {
    return recordLines(historyIfClosed());
}

void Form1::saveRecord() {
    history_ = historyIfClosed();
    endingRecorded_ = endingRecorded_ || gameState_ == GameState::InPlay;
    writeRecord();
}

// The twelve lines of `history` and the deal's tile set.
std::string Form1::recordLines(const ScoreHistory& history) const {
    std::array<int, logic::kHistorySize> ring{};
    for (int slot = 1; slot <= logic::kHistorySize; ++slot) {
        ring[slot - 1] = history.history[slot];
    }
    return record::formatRecord(history.historyPos, ring, tileSet_);
}

// The twelve lines as they stand.
void Form1::writeRecord() {
    services_.record->save(recordLines(history_));
}

void Form1::Form_Unload() {
    // The window's closing is never held up: the record is written once, however many ways
    // the run comes to its end.
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    saveRecord();
}

} // namespace game
