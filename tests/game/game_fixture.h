// A running game on real widgets: the main window, Form1 on a temporary record file,
// a presenter that records what each dialog would show instead of waiting for the player, and a
// counted beep.
#pragma once

#include "app/run_end.h"
#include "game/dialog_presenter.h"
#include "game/form1.h"
#include "logic/hand.h"
#include "logic/random_source.h"
#include "record/file_store.h"
#include "support/aimed_shuffle.h"
#include "support/qstring_printer.h"
#include "support/window_controls.h"
#include "ui/main_window.h"

#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace game {

inline void PrintTo(GameState state, std::ostream* out) {
    *out << (state == GameState::InPlay ? "InPlay" : "Idle");
}

} // namespace game

namespace testing_support {

// Really shuffles, and alike on every machine: a linear congruential generator, whole-number
// arithmetic only, so that a test can name the deals it gives.
class KnownRandom final : public logic::RandomSource {
  public:
    double next() override {
        state_ = state_ * 1103515245u + 12345u;
        return double(state_ >> 8) / double(1u << 24);
    }

  private:
    std::uint32_t state_ = 1;
};

// What the game asked one dialog to show.
struct ShownDialog {
    std::string kind; // "GameOver", "cle", "score" or "rokver"
    QString message;  // the game-over or clear message, CR LF as the game gives it
    int score = 0;    // the clear's score
    std::array<int, logic::kHistorySize> scoreRows{}; // the score table's rows, newest first
    int historyTotal = 0;                             // and their total
};

class RecordingPresenter final : public game::DialogPresenter {
  public:
    void showGameOver(const std::string& message, Closed closed) override;
    void showClear(int score, const std::string& message, Closed closed) override;
    void showScores(const std::array<int, logic::kHistorySize>& scoreRows, int historyTotal,
                    Closed closed) override;
    void showVersion(Closed closed) override;

    std::vector<ShownDialog> shown;
    // Runs while the dialog counts as open, before the game goes on as if it had been closed.
    std::function<void()> whileOpen;

  private:
    void open(ShownDialog dialog, const Closed& closed);
};

// How a run starts; each option names what it changes, e.g. GameFixture g({.shuffles = true}).
struct GameOptions {
    std::optional<std::string> record{}; // the record file's content; none for a first run
    std::optional<QString> recordPath{}; // the record file; rok.ema in the fresh directory if none
    bool shuffles = false; // a source that really shuffles (KnownRandom) instead of the aimed one
    bool realDialogs = false; // the game's own modal dialogs instead of the recorder
};

class GameFixture {
  public:
    // Starts a run in a fresh directory, or on the record file the options name.
    explicit GameFixture(const GameOptions& options = {});
    ~GameFixture();

    // The next deal (the start of a game, or the deal after a won hand) shuffles the wall so
    // that it gives these thirteen held tiles and this drawn tile; the remaining tiles follow
    // in value order. Digits, e.g. "1112345678999".
    void dealNext(const std::string& held, int drawn);
    // The next deal shuffles the wall into all 36 tiles in the order given, e.g. the held
    // thirteen, then the drawn tiles in the order they come.
    void dealNext(const std::string& tiles);
    // Starts a game whose deal gives these thirteen held tiles and this drawn tile.
    void startWith(const std::string& held, int drawn);

    void pressAgari(Qt::MouseButton button = Qt::LeftButton);
    void pressTile(int slot, Qt::MouseButton button = Qt::LeftButton);
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    std::string recordBytes() const;
    QString recordPath() const;
    // Every picture the fourteen holders show, as "b" (back) or set letter and value ("p3").
    std::string shownTiles() const;
    std::vector<int> heldValues() const;
    // The text colours of Label1, Label2, Label3 and nokori, e.g. "bright bright olive dim";
    // "hidden" for nokori when it is not shown.
    std::string labelColours() const;

    QTemporaryDir dir;
    ui::MainWindow window;
    RecordingPresenter presenter;
    std::unique_ptr<game::DialogPresenter> realDialogs; // with realDialogs
    AimedShuffle aimed;
    KnownRandom shuffling;
    int beeps = 0;
    std::unique_ptr<record::FileStore> store;
    std::unique_ptr<game::Form1> form;
    // The end of the run as the game has it: the window's closing, close requests from the
    // session and exit() all unload the game.
    std::unique_ptr<app::RunEnd> runEnd;

  private:
    QString recordPath_;
};

} // namespace testing_support
