// The game test fixture.
#include "game_fixture.h"

#include "app/connect_game.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/exec_presenter.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace testing_support {

using ui::Caption;

// Records the message under the kind "GameOver"; like every show here it hands off to open, which
// closes the dialog before this call returns.
void RecordingPresenter::showGameOver(const std::string& message, Closed closed) {
    ShownDialog dialog;
    dialog.kind = "GameOver";
    dialog.message = QString::fromStdString(message);
    open(std::move(dialog), closed);
}

// Keeps the score beside the message, since the clear's score is passed apart from its text.
void RecordingPresenter::showClear(int score, const std::string& message, Closed closed) {
    ShownDialog dialog;
    dialog.kind = "cle";
    dialog.message = QString::fromStdString(message);
    dialog.score = score;
    open(std::move(dialog), closed);
}

// Copies all the rows and the total, so a test can check the whole table after the game has moved
// on.
void RecordingPresenter::showScores(const std::array<int, logic::kHistorySize>& scoreRows,
                                    int historyTotal, Closed closed) {
    ShownDialog dialog;
    dialog.kind = "score";
    dialog.scoreRows = scoreRows;
    dialog.historyTotal = historyTotal;
    open(std::move(dialog), closed);
}

void RecordingPresenter::showVersion(Closed closed) {
    ShownDialog dialog;
    dialog.kind = "rokver";
    open(std::move(dialog), closed);
}

// The dialog is recorded first, then whileOpen runs, then closed() runs at once. So the game goes
// on inside the show call, as though the player closed the dialog at once, and a test that needs
// the open state must look from whileOpen.
void RecordingPresenter::open(ShownDialog dialog, const Closed& closed) {
    shown.push_back(std::move(dialog));
    if (whileOpen) {
        whileOpen();
    }
    closed();
}

// Order matters: the record file is written before the FileStore is made and before Form_Load
// reads it. Form_Load runs only after connectGame and RunEnd have wired the form to the window.
GameFixture::GameFixture(const GameOptions& options)
    : recordPath_(options.recordPath.value_or(dir.filePath(QStringLiteral("rok.ema")))) {
    if (options.record) {
        scratch::writeBytes(recordPath().toStdString(), *options.record);
    }
    game::Services services;
    // With shuffles the deals come from KnownRandom, and dealNext's aiming has no effect;
    // otherwise from the aimed shuffle.
    services.random = options.shuffles ? static_cast<logic::RandomSource*>(&shuffling) : &aimed;
    if (options.realDialogs) {
        realDialogs = std::make_unique<ui::ExecPresenter>(window);
    }
    // With realDialogs each ending opens a modal ExecPresenter dialog on the window, and the
    // recorder stays empty.
    services.presenter = realDialogs ? realDialogs.get() : &presenter;
    services.beep = [this] { ++beeps; };
    store = std::make_unique<record::FileStore>(recordPath().toStdString());
    services.record = store.get();
    form = std::make_unique<game::Form1>(window, services);
    app::connectGame(window, *form);
    runEnd = std::make_unique<app::RunEnd>(window, *form);
    form->Form_Load();
    window.show();
    // Activation is awaited, ignoring a timeout, so key clicks sent by key() reach this window.
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
}

GameFixture::~GameFixture() {
    // Without this the window's closing would write the record into a vanished directory.
    runEnd.reset();
    // The form goes while the store and window it uses are still alive, since these members are
    // declared before it.
    form.reset();
}

QString GameFixture::recordPath() const {
    return recordPath_;
}

// "<missing>" lets a test tell a run that never wrote the file from one that wrote it empty.
std::string GameFixture::recordBytes() const {
    const std::string path = recordPath().toStdString();
    return std::filesystem::exists(path) ? scratch::readBytes(path) : "<missing>";
}

// The wall is aimed in place in the form's hand, so only the next shuffle of that wall gives these
// tiles.
void GameFixture::dealNext(const std::string& held, int drawn) {
    aimed.aim(form->hand().wall, wallDealing(held, drawn));
}

// The wall is indexed 1 to 36, and its slot 0 stays zero. Each digit becomes its value, e.g. "3"
// gives 3. The size check keeps the loop from reading past the string.
void GameFixture::dealNext(const std::string& tiles) {
    ASSERT_EQ(tiles.size(), 36u) << tiles;
    Wall wall{};
    for (int i = 1; i <= 36; ++i) {
        wall[i] = tiles[i - 1] - '0';
    }
    aimed.aim(form->hand().wall, wall);
}

void GameFixture::startWith(const std::string& held, int drawn) {
    dealNext(held, drawn);
    pressAgari();
}

void GameFixture::pressAgari(Qt::MouseButton button) {
    QTest::mousePress(window_controls::agari(window), button);
    QTest::mouseRelease(window_controls::agari(window), button);
}

void GameFixture::pressTile(int slot, Qt::MouseButton button) {
    // The press and release both land at one fixed point inside the tile widget, not at its
    // corner.
    QTest::mousePress(window_controls::tile(window, slot), button, Qt::NoModifier, QPoint(15, 19));
    QTest::mouseRelease(window_controls::tile(window, slot), button, Qt::NoModifier,
                        QPoint(15, 19));
}

void GameFixture::key(int key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(&window, Qt::Key(key), mods);
}

// Each holder's picture is matched by cache key against the back and the 27 face pictures, and it
// stays "?" if none match. For example, set 2 value 3 gives "s3". Cells are separated by single
// spaces.
std::string GameFixture::shownTiles() const {
    std::string out;
    for (int slot = 0; slot < 14; ++slot) {
        const qint64 key = window_controls::tile(window, slot)->picture().cacheKey();
        std::string cell = "?";
        if (key == window.backPicture().cacheKey()) {
            cell = "b";
        }
        for (int set = 0; set < 3; ++set) {
            for (int v = 1; v <= 9; ++v) {
                if (key == window.facePicture(set, v).cacheKey()) {
                    cell = {"mps"[set], char('0' + v)};
                }
            }
        }
        if (slot != 0) {
            out += ' ';
        }
        out += cell;
    }
    return out;
}

std::vector<int> GameFixture::heldValues() const {
    const auto& h = form->hand().hand;
    // Element 0 of the hand is skipped, so the vector holds only the entries from index 1 on.
    return {h.begin() + 1, h.end()};
}

std::string GameFixture::labelColours() const {
    const auto name = [this](Caption control) -> std::string {
        switch (window.textColourOf(control)) {
        case ui::kDimGreen:
            return "dim";
        case ui::kBrightGreen:
            return "bright";
        case ui::kOlive:
            return "olive";
        case ui::kYellow:
            return "yellow";
        default:
            return "other";
        }
    };
    // Nokori's visibility is read from the label widget itself, so a hidden label reads "hidden"
    // whatever colour it was left with.
    return name(Caption::Label1) + " " + name(Caption::Label2) + " " + name(Caption::Label3) + " " +
           (window_controls::label(window, "nokori")->isVisible() ? name(Caption::Nokori)
                                                                  : "hidden");
}

} // namespace testing_support
