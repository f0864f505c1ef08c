// The game flow on its own, as a front end without nested loops drives it: the dialogs stay
// open until the test closes them, the record lives in memory, and what the board shows is
// read back from a recording view.
#include "game/form1.h"
#include "game/wins.h"
#include "record/record_text.h"
#include "support/aimed_shuffle.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::AgariAction;
using game::Caption;
using game::GameState;

// What the board shows, as the last view operation on each control left it.
class Board final : public game::View {
  public:
    void showFace(int slot, int value, int tileSet) override {
        tiles.at(slot) = std::string(1, "mps"[tileSet]) + char('0' + value);
    }
    void showBack(int slot) override { tiles.at(slot) = "b"; }
    void setTileEnabled(int slot, bool enabled) override { enabledTiles.at(slot) = enabled; }
    void setTileVisible(int slot, bool visible) override { visibleTiles.at(slot) = visible; }
    void setCaption(Caption control, const std::string& text) override { captions[control] = text; }
    void setTextColour(Caption control, game::ColourWord colour) override {
        colours[control] = colour;
    }
    void setNokoriVisible(bool visible) override { nokoriVisible = visible; }
    void setTimerOn(bool on) override { timerOn = on; }
    void setRestartEnabled(bool enabled) override { restartEnabled = enabled; }
    void setAgariAction(AgariAction action) override { agariAction = action; }
    void centreOnScreen() override { layout += "centre "; }
    void placeTiles() override { layout += "place "; }

    std::array<std::string, game::kTileSlots> tiles{};
    std::array<bool, game::kTileSlots> enabledTiles{};
    std::array<bool, game::kTileSlots> visibleTiles{};
    std::map<Caption, std::string> captions;
    std::map<Caption, game::ColourWord> colours;
    bool nokoriVisible = true;
    bool timerOn = false;
    bool restartEnabled = true;
    std::optional<AgariAction> agariAction;
    std::string layout;
};

// Keeps each dialog open until the test closes it, as a web page's dialog stays open after
// the call that opened it has returned.
class HeldDialogs final : public game::DialogPresenter {
  public:
    void showGameOver(const std::string& message, Closed closed) override {
        open("GameOver " + message, std::move(closed));
    }
    void showClear(int score, const std::string& message, Closed closed) override {
        open("cle " + std::to_string(score) + " " + message, std::move(closed));
    }
    void showScores(const std::array<int, logic::kHistorySize>& rows, int total,
                    Closed closed) override {
        open("score " + std::to_string(rows[0]) + " total " + std::to_string(total),
             std::move(closed));
    }
    void showVersion(Closed closed) override { open("rokver", std::move(closed)); }

    // Closes the dialog opened last, as the player would.
    void closeDialog() {
        ASSERT_TRUE(pending) << "no dialog is open";
        Closed closed = std::move(pending);
        pending = nullptr;
        closed();
    }

    std::vector<std::string> shown;
    Closed pending;

  private:
    void open(std::string what, Closed closed) {
        EXPECT_FALSE(pending) << "a second dialog over the first: " << what;
        shown.push_back(std::move(what));
        pending = std::move(closed);
    }
};

class MemoryStore final : public record::RecordStore {
  public:
    record::Record load() override {
        ++loads;
        return record::parseRecord(kept);
    }
    void save(const std::string& bytes) override {
        kept = bytes;
        ++saves;
    }

    std::string kept;
    int loads = 0;
    int saves = 0;
};

constexpr const char* kFreshAfterOneGameOver =
    "2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";

struct GameRun {
    explicit GameRun(const std::string& record = "") {
        store.kept = record;
        game::Services services;
        services.random = &aimed;
        services.presenter = &dialogs;
        services.record = &store;
        services.beep = [this] { ++beeps; };
        form.emplace(board, services);
        form->Form_Load();
    }

    // The next deal gives these held tiles and this drawn one.
    void dealNext(const std::string& held, int drawn) {
        aimed.aim(form->hand().wall, testing_support::wallDealing(held, drawn));
    }

    Board board;
    HeldDialogs dialogs;
    MemoryStore store;
    testing_support::AimedShuffle aimed;
    int beeps = 0;
    std::optional<game::Form1> form;
};

TEST(Form1, StartupReadsTheStoreOnceAndShowsTheIdleBoard) {
    GameRun r("3\r\n100\r\n200\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n2\r\n");
    EXPECT_EQ(r.store.loads, 1);
    EXPECT_EQ(r.store.saves, 0);
    EXPECT_EQ(r.board.layout, "centre place ");
    EXPECT_EQ(r.board.captions[Caption::Label3], "八級");
    EXPECT_EQ(r.board.captions[Caption::Label1], "300");
    EXPECT_EQ(r.board.captions[Caption::Agari], "スタート");
    EXPECT_EQ(r.board.agariAction, AgariAction::Start);
    EXPECT_FALSE(r.board.restartEnabled);
    for (int slot = 0; slot < game::kTileSlots; ++slot) {
        EXPECT_EQ(r.board.tiles[slot], "b") << slot;
        EXPECT_FALSE(r.board.enabledTiles[slot]) << slot;
        EXPECT_TRUE(r.board.visibleTiles[slot]) << slot;
    }
    r.form->agari_MouseDown();
    EXPECT_EQ(r.board.agariAction, AgariAction::Declare);
    EXPECT_EQ(r.board.tiles[1][0], 'm') << "the set after the record's bamboo";
}

// Each ending keeps the board of the lost or cleared game, and takes no input, until its
// dialog has closed; only then comes the idle board.
TEST(Form1, TheIdleBoardWaitsForTheEndingsDialog) {
    struct Case {
        const char* name;
        void (*play)(GameRun&);
        const char* dialog;
    };
    const Case cases[] = {
        {"wrong declaration",
         [](GameRun& r) {
             r.dealNext("1122334455667", 9);
             r.form->agari_MouseDown();
             r.form->agari_MouseDown();
         },
         "GameOver 上がっていません。\r\n\r\n待ち： 1 4 7"},
        {"discard from a complete hand",
         [](GameRun& r) {
             r.dealNext("1112223334445", 5);
             r.form->agari_MouseDown();
             r.form->Te_MouseDown(3);
         },
         "GameOver 上がっています。\r\n\r\n111 22 234 345 345"},
        {"tenth win",
         [](GameRun& r) {
             r.dealNext("1112223334445", 5);
             r.form->agari_MouseDown();
             r.form->Timer1_Timer();
             for (int win = 1; win <= game::kWinsToClear; ++win) {
                 r.dealNext("1112223334445", 5);
                 r.form->agari_MouseDown();
             }
         },
         "cle 299 あなたは九級です。\r\n次回1点でランクが\r\n上がります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun r;
        c.play(r);
        ASSERT_EQ(r.dialogs.shown.size(), 1u);
        EXPECT_EQ(r.dialogs.shown[0], c.dialog);
        EXPECT_TRUE(r.form->dialogOpen());
        EXPECT_EQ(r.form->gameState(), GameState::InPlay) << "not idle before the close";
        EXPECT_NE(r.board.tiles[1], "b");
        EXPECT_FALSE(r.board.timerOn);
        EXPECT_EQ(r.beeps, 1);
        const std::string saved = r.store.kept;
        EXPECT_EQ(r.store.saves, 1) << "saved before the dialog opened";

        // Presses and choices under the dialog reach nothing.
        r.form->agari_MouseDown();
        r.form->Te_MouseDown(1);
        r.form->Te_DblClick(2);
        r.form->mnuRet_Click();
        r.form->mnuSco_Click();
        r.form->mnuVer_Click();
        EXPECT_EQ(r.dialogs.shown.size(), 1u);
        EXPECT_EQ(r.store.kept, saved);

        r.dialogs.closeDialog();
        EXPECT_FALSE(r.form->dialogOpen());
        EXPECT_EQ(r.form->gameState(), GameState::Idle);
        EXPECT_EQ(r.board.tiles[1], "b");
        EXPECT_EQ(r.board.captions[Caption::Agari], "スタート");
        EXPECT_EQ(r.board.agariAction, AgariAction::Start);
    }
}

// The score table and the version dialog leave the clock running; the board takes no input
// until they close, and then it is as it was.
TEST(Form1, TicksGoOnUnderTheMenuDialogs) {
    for (const auto choose : {&game::Form1::mnuSco_Click, &game::Form1::mnuVer_Click}) {
        GameRun r;
        r.dealNext("1122334455667", 9);
        r.form->agari_MouseDown();
        ((*r.form).*choose)();
        ASSERT_EQ(r.dialogs.shown.size(), 1u);
        EXPECT_TRUE(r.board.timerOn);
        r.form->Timer1_Timer();
        r.form->Timer1_Timer();
        EXPECT_EQ(r.board.captions[Caption::Label1], "298");
        r.form->agari_MouseDown();
        EXPECT_EQ(r.dialogs.shown.size(), 1u) << "no declaration under the dialog";
        r.dialogs.closeDialog();
        EXPECT_EQ(r.form->gameState(), GameState::InPlay);
        r.form->agari_MouseDown();
        ASSERT_EQ(r.dialogs.shown.size(), 2u);
        EXPECT_EQ(r.dialogs.shown[1].rfind("GameOver", 0), 0u) << r.dialogs.shown[1];
    }
}

// However many ways the run ends (the window closed, a signal, exit()), it unloads once: a
// game in play counts 0 one time, and nothing is written after that.
TEST(Form1, UnloadRunsOnce) {
    GameRun r;
    r.form->agari_MouseDown();
    r.form->Form_Unload();
    EXPECT_EQ(r.store.kept, kFreshAfterOneGameOver);
    r.store.kept = "changed after the unload";
    r.form->Form_Unload();
    EXPECT_EQ(r.store.kept, "changed after the unload");
    EXPECT_EQ(r.store.saves, 1);
}

// The window closing under an ending's dialog that never closes records the game once.
TEST(Form1, UnloadUnderTheEndingsDialogRecordsTheGameOnce) {
    GameRun r;
    r.dealNext("1122334455667", 9);
    r.form->agari_MouseDown();
    r.form->agari_MouseDown();
    ASSERT_TRUE(r.form->dialogOpen());
    r.form->Form_Unload();
    EXPECT_EQ(r.store.kept, kFreshAfterOneGameOver);
    EXPECT_EQ(r.form->history().historyPos, 2);
}

// A face-down tile is never discarded, whatever delivers the press: on the fresh idle board,
// and on the idle board after an ending, where the last hand lay. A front end may let a
// finger's press through to a disabled tile.
TEST(Form1, FaceDownTilesTakeNoPress) {
    struct Case {
        const char* name;
        void (*before)(GameRun&);
    };
    const Case cases[] = {
        {"fresh idle board", [](GameRun&) {}},
        {"after a wrong declaration",
         [](GameRun& r) {
             r.dealNext("1122334455667", 9);
             r.form->agari_MouseDown();
             r.form->agari_MouseDown();
             r.dialogs.closeDialog();
         }},
        {"after a discard from a complete hand",
         [](GameRun& r) {
             r.dealNext("1112223334445", 5);
             r.form->agari_MouseDown();
             r.form->Te_MouseDown(3);
             r.dialogs.closeDialog();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun r;
        c.before(r);
        ASSERT_EQ(r.form->gameState(), GameState::Idle);
        const auto shown = r.dialogs.shown.size();
        const std::string kept = r.store.kept;
        const int beeps = r.beeps;
        for (int round = 0; round < 40; ++round) {
            for (int slot = 0; slot < game::kTileSlots; ++slot) {
                r.form->Te_MouseDown(slot);
                r.form->Te_DblClick(slot);
            }
        }
        EXPECT_EQ(r.dialogs.shown.size(), shown) << "no ending opened";
        EXPECT_EQ(r.store.kept, kept) << "nothing recorded";
        EXPECT_EQ(r.beeps, beeps);
        EXPECT_EQ(r.form->gameState(), GameState::Idle);
        for (int slot = 0; slot < game::kTileSlots; ++slot) {
            EXPECT_EQ(r.board.tiles.at(slot), "b") << "slot " << slot;
        }
        EXPECT_EQ(r.board.captions[Caption::Agari], "スタート");
        // Nor does F5 deal on the idle board, where the window greys the item out.
        r.form->mnuRet_Click();
        EXPECT_EQ(r.board.tiles.at(1), "b");
        EXPECT_EQ(r.form->gameState(), GameState::Idle);
    }
}

// The drawn tile vanishes with the wall used up, and is back face down on the idle board.
TEST(Form1, TileOfTheUsedUpWallComesBackOnTheIdleBoard) {
    GameRun r;
    // Seven distinct pairs need all of 1..7: held 1 1 2 3 5 5 6 7 7 9 9 9 8, never complete.
    r.dealNext("1123556778999", 4);
    r.form->agari_MouseDown();
    for (int draw = 1; draw <= 22; ++draw) {
        r.form->Te_MouseDown(0);
        ASSERT_FALSE(r.form->dialogOpen()) << "draw " << draw;
    }
    r.form->Te_MouseDown(0);
    ASSERT_TRUE(r.form->dialogOpen());
    EXPECT_EQ(r.dialogs.shown[0], "GameOver \r\nツモがありません。");
    EXPECT_FALSE(r.board.visibleTiles[0]);
    EXPECT_EQ(r.board.captions[Caption::Nokori], "");
    r.dialogs.closeDialog();
    EXPECT_TRUE(r.board.visibleTiles[0]);
    EXPECT_EQ(r.board.tiles[0], "b");
}

} // namespace
