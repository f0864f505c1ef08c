// A running game on real widgets: the main window, Form1 on a temporary record file,
// a presenter that records each dialog instead of waiting for the player, and a counted beep.
#pragma once

#include "game/form1.h"
#include "logic/random_source.h"
#include "support/qstring_printer.h"
#include "ui/dialogs/dialog_presenter.h"
#include "ui/main_window.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Gives the same value every time: each shuffle swap then draws one cell twice and
// changes nothing, so a wall a test has laid out is dealt as it stands.
class StillRandom final : public logic::RandomSource {
  public:
    double next() override { return 0.5; }
};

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

struct ShownDialog {
    QString kind; // the dialog's class name
    QString caption;
    QString message;                  // the game-over or clear message, as set by the game
    QString scoreLabels, scoreValues; // the score table's two columns
};

class RecordingPresenter final : public ui::DialogPresenter {
  public:
    void showModal(QDialog& dialog) override;
    std::vector<ShownDialog> shown;
    // Runs while the dialog counts as open, before it is closed.
    std::function<void(QDialog&)> whileOpen;
};

class GameFixture {
  public:
    // Starts a run in a fresh directory; `record` is the record file's content, if any.
    explicit GameFixture(const std::string* record = nullptr, bool stillRandom = true,
                         ui::DialogPresenter* realPresenter = nullptr);
    ~GameFixture();

    // Lays out the wall so that the next deal (or F5) gives these thirteen held tiles and
    // this drawn tile; the remaining tiles follow in value order. Digits, e.g. "1112345678999".
    void layWall(const std::string& held, int drawn);
    // Lays out all 36 tiles of the wall in the order given, e.g. the held thirteen, then the
    // drawn tiles in the order they come.
    void layWall(const std::string& tiles);
    // Starts a game with the given mouse button and then deals the laid-out wall with F5.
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
    StillRandom still;
    KnownRandom shuffling;
    int beeps = 0;
    std::unique_ptr<game::Form1> form;
};

} // namespace testing_support
