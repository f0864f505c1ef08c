// The game test fixture.
#include "game_fixture.h"

#include "support/scratch_dir.h"
#include "ui/dialogs/exec_presenter.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace testing_support {

using ui::Caption;

void RecordingPresenter::showGameOver(const QString& message) {
    ShownDialog dialog;
    dialog.kind = "GameOver";
    dialog.message = message;
    open(std::move(dialog));
}

void RecordingPresenter::showClear(int score, const QString& message) {
    ShownDialog dialog;
    dialog.kind = "cle";
    dialog.message = message;
    dialog.score = score;
    open(std::move(dialog));
}

void RecordingPresenter::showScores(const std::array<int, logic::kHistorySize>& scoreRows,
                                    int historyTotal) {
    ShownDialog dialog;
    dialog.kind = "score";
    dialog.scoreRows = scoreRows;
    dialog.historyTotal = historyTotal;
    open(std::move(dialog));
}

void RecordingPresenter::showVersion() {
    ShownDialog dialog;
    dialog.kind = "rokver";
    open(std::move(dialog));
}

void RecordingPresenter::open(ShownDialog dialog) {
    shown.push_back(std::move(dialog));
    if (whileOpen) {
        whileOpen();
    }
}

void AimedShuffle::aim(Wall from, const Wall& to) {
    cells_.clear();
    for (int cell = 1; cell <= logic::kWallSize; ++cell) {
        int source = cell;
        while (source <= logic::kWallSize && from[source] != to[cell]) {
            ++source;
        }
        ASSERT_LE(source, logic::kWallSize) << "the wanted wall has other tiles than the wall";
        std::swap(from[cell], from[source]);
        cells_.push_back(cell);
        cells_.push_back(source);
    }
}

double AimedShuffle::next() {
    if (cells_.empty()) {
        return 0.5;
    }
    const int cell = cells_.front();
    cells_.pop_front();
    return (cell - 0.5) / logic::kWallSize; // the middle of the cell's share of [0, 1)
}

GameFixture::GameFixture(const GameOptions& options)
    : recordPath_(options.recordPath.value_or(dir.filePath(QStringLiteral("rok.ema")))) {
    if (options.record) {
        scratch::writeBytes(recordPath().toStdString(), *options.record);
    }
    game::Services services;
    services.random = options.shuffles ? static_cast<logic::RandomSource*>(&shuffling) : &aimed;
    if (options.realDialogs) {
        realDialogs = std::make_unique<ui::ExecPresenter>(window);
    }
    services.presenter = realDialogs ? realDialogs.get() : &presenter;
    services.beep = [this] { ++beeps; };
    services.recordPath = recordPath();
    form = std::make_unique<game::Form1>(window, services);
    form->Form_Load();
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
}

GameFixture::~GameFixture() {
    // Without this the window's closing would write the record into a vanished directory.
    form.reset();
}

QString GameFixture::recordPath() const {
    return recordPath_;
}

std::string GameFixture::recordBytes() const {
    const std::string path = recordPath().toStdString();
    return std::filesystem::exists(path) ? scratch::readBytes(path) : "<missing>";
}

void GameFixture::dealNext(const std::string& held, int drawn) {
    Wall wall{};
    std::array<int, 10> left{0, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    int i = 1;
    for (const char c : held) {
        wall[i++] = c - '0';
        --left[c - '0'];
    }
    wall[i++] = drawn;
    --left[drawn];
    for (int v = 1; v <= 9; ++v) {
        while (left[v]-- > 0) {
            wall[i++] = v;
        }
    }
    aimed.aim(form->hand().wall, wall);
}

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
    QTest::mousePress(window_controls::tile(window, slot), button, Qt::NoModifier, QPoint(15, 19));
    QTest::mouseRelease(window_controls::tile(window, slot), button, Qt::NoModifier,
                        QPoint(15, 19));
}

void GameFixture::key(int key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(&window, Qt::Key(key), mods);
}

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
    return name(Caption::Label1) + " " + name(Caption::Label2) + " " + name(Caption::Label3) + " " +
           (window_controls::label(window, "nokori")->isVisible() ? name(Caption::Nokori)
                                                                  : "hidden");
}

} // namespace testing_support
