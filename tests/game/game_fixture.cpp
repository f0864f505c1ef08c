// The game test fixture.
#include "game_fixture.h"

#include "ui/dialogs/clear_dialog.h"
#include "ui/dialogs/game_over_dialog.h"
#include "ui/dialogs/score_dialog.h"
#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace testing_support {

using ui::Caption;

void RecordingPresenter::showModal(QDialog& dialog) {
    ShownDialog entry;
    entry.kind = QString::fromLatin1(dialog.metaObject()->className());
    entry.caption = dialog.windowTitle();
    if (auto* over = dynamic_cast<ui::GameOverDialog*>(&dialog)) {
        entry.message = over->message();
    } else if (auto* cle = dynamic_cast<ui::ClearDialog*>(&dialog)) {
        entry.message = cle->message();
    } else if (auto* score = dynamic_cast<ui::ScoreDialog*>(&dialog)) {
        entry.scoreLabels = score->labelsText();
        entry.scoreValues = score->valuesText();
    }
    shown.push_back(entry);
    if (whileOpen) {
        whileOpen(dialog);
    }
}

GameFixture::GameFixture(const std::string* record, bool stillRandom,
                         ui::DialogPresenter* realPresenter) {
    if (record != nullptr) {
        QFile file(recordPath());
        file.open(QIODevice::WriteOnly);
        file.write(record->data(), qint64(record->size()));
    }
    game::Services services;
    services.random = stillRandom ? static_cast<logic::RandomSource*>(&still) : &shuffling;
    services.presenter = realPresenter != nullptr ? realPresenter : &presenter;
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
    return dir.filePath(QStringLiteral("rok.ema"));
}

std::string GameFixture::recordBytes() const {
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return file.readAll().toStdString();
}

void GameFixture::layWall(const std::string& held, int drawn) {
    auto& wall = form->handForTest().wall;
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
}

void GameFixture::layWall(const std::string& tiles) {
    ASSERT_EQ(tiles.size(), 36u) << tiles;
    auto& wall = form->handForTest().wall;
    for (int i = 1; i <= 36; ++i) {
        wall[i] = tiles[i - 1] - '0';
    }
}

void GameFixture::startWith(const std::string& held, int drawn) {
    pressAgari();
    layWall(held, drawn);
    key(Qt::Key_F5);
}

void GameFixture::pressAgari(Qt::MouseButton button) {
    QTest::mousePress(window.agari(), button);
    QTest::mouseRelease(window.agari(), button);
}

void GameFixture::pressTile(int slot, Qt::MouseButton button) {
    QTest::mousePress(window.te(slot), button, Qt::NoModifier, QPoint(15, 19));
    QTest::mouseRelease(window.te(slot), button, Qt::NoModifier, QPoint(15, 19));
}

void GameFixture::key(int key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(&window, Qt::Key(key), mods);
}

std::string GameFixture::shownTiles() const {
    std::string out;
    for (int slot = 0; slot < 14; ++slot) {
        const qint64 key = window.te(slot)->picture().cacheKey();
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
           (window.nokori()->isVisible() ? name(Caption::Nokori) : "hidden");
}

} // namespace testing_support
