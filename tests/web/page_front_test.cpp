// The page's front end of the game, natively: what it hands the page's script for each
// dialog, that the flow goes on only once the page says a dialog has closed, and the record it
// writes when the page is hidden.
#include "game/design.h"
#include "page_calls_recorder.h"
#include "web/page_presenter.h"
#include "web/page_run.h"
#include "web/record_carry.h"

#include <gtest/gtest.h>

namespace {

using webtest::pageCalls;

const std::string kFirstRun = "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n";

class PageFrontTest : public ::testing::Test {
  protected:
    void SetUp() override { webtest::reset(); }
};

TEST_F(PageFrontTest, TheDialogsAreHandedOverWithTheirTexts) {
    web::PagePresenter presenter;
    presenter.showClear(250, "m", [] {});
    presenter.showScores({120, 45, 0, 0, 0, 0, 0, 0, 0, 300}, 465, [] {});
    presenter.showGameOver("上がっていません。\r\n\r\nノーテンです。", [] {});
    presenter.showVersion([] {});
    ASSERT_EQ(pageCalls().dialogs.size(), 4u);
    EXPECT_EQ(pageCalls().dialogs[0], "clear: クリアー(250点)|m @157,117")
        << "2360 and 1750 twips from the area's corner, as on the desktop";
    EXPECT_EQ(pageCalls().dialogs[1],
              "scores:    1:\r\n    2:\r\n    3:\r\n    4:\r\n    5:\r\n    6:\r\n    7:\r\n"
              "    8:\r\n    9:\r\n   10:\r\n合計:|120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
              "300\r\n465");
    EXPECT_EQ(pageCalls().dialogs[2],
              "game over: 上がっていません。\r\n\r\nノーテンです。 @157,117");
    EXPECT_EQ(pageCalls().dialogs[3], "version");
}

TEST_F(PageFrontTest, TheFlowGoesOnOnceWhenThePageSaysTheDialogClosed) {
    web::PagePresenter presenter;
    int goneOn = 0;
    presenter.showGameOver("m", [&] { ++goneOn; });
    EXPECT_EQ(goneOn, 0) << "nothing waits: the flow goes on later";
    presenter.dialogClosed();
    EXPECT_EQ(goneOn, 1);
    presenter.dialogClosed();
    EXPECT_EQ(goneOn, 1) << "a second close report runs nothing";
}

TEST_F(PageFrontTest, AContinuationMayOpenTheNextDialog) {
    web::PagePresenter presenter;
    bool second = false;
    presenter.showVersion([&] { presenter.showGameOver("m", [&] { second = true; }); });
    presenter.dialogClosed();
    presenter.dialogClosed();
    EXPECT_TRUE(second);
}

// The page holds no text or measure of the design: the game gives them as it starts.
TEST_F(PageFrontTest, TheStartupGivesThePageTheDesignsTextsAndMeasures) {
    web::PageRun run(1, std::nullopt);
    run.form().Form_Load();
    auto& design = pageCalls().design;
    EXPECT_EQ(design["size"], "491x165");
    EXPECT_EQ(design["place agari"], "376,104 97x41");
    EXPECT_EQ(design["place Label1"], "286,112 57x35");
    EXPECT_EQ(design["place Te1"], "21,25 30x38");
    EXPECT_EQ(design["place Te13"], "381,25 30x38");
    EXPECT_EQ(design["place Te0"], "441,25 30x38") << "the drawn tile apart at the right";
    EXPECT_EQ(design["font Label1"], "gothic 18");
    EXPECT_EQ(design["font agari"], "gothic 12 bold");
    EXPECT_EQ(design["font nokori"], "Pgothic 9 bold");
    EXPECT_EQ(design["--back"], std::to_string(game::kDarkGreen));
    EXPECT_EQ(design["--score-back"], std::to_string(game::kTeal));
    EXPECT_EQ(design["mnuRet"], "配牌に戻す(&R) F5");
    EXPECT_EQ(design["mnuEnd"], "Quorvaneの終了(&X) Ctrl+X");
    EXPECT_EQ(design["mnuVer"], "バージョン情報(&A) ");
    EXPECT_EQ(design["Label2"], "得点");
    EXPECT_EQ(design["Label3 aria-description"], "ランク");
    EXPECT_EQ(design["GameOverCaption"], "\u3000ゲームオーバー(0点)");
    EXPECT_EQ(design["rokverLabel1"], game::versionLine());
}

TEST_F(PageFrontTest, AFirstRunReadsNothingAndAHiddenIdlePageWritesTheFirstRunsRecord) {
    web::PageRun run(1, std::nullopt);
    run.form().Form_Load();
    EXPECT_EQ(pageCalls().tiles, std::vector<std::string>(14, "27/裏"));
    EXPECT_EQ(run.form().recordIfClosed(), kFirstRun);
}

TEST_F(PageFrontTest, TheKeptRecordIsReadWithTheGamesParser) {
    web::PageRun run(1, "3\r\n120\r\n45\r\n\r\nabc\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n");
    run.form().Form_Load();
    EXPECT_EQ(run.form().history().historyTotal, 165);
    EXPECT_EQ(run.form().recordIfClosed(),
              "3\r\n120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n");
    run.form().agari_MouseDown();
    const std::string shown = pageCalls().tiles[1];
    EXPECT_EQ(shown.substr(shown.size() - 3), "萬") << "tile set 2 goes on to characters";
    EXPECT_LT(std::stoi(shown), 9) << "the characters' pictures come first";
}

TEST_F(PageFrontTest, AGameInPlayCountsAs0WhenThePageIsHiddenAndGoesOnUnchanged) {
    web::PageRun run(1, std::nullopt);
    run.form().Form_Load();
    run.form().agari_MouseDown();
    const std::string hidden = run.form().recordIfClosed();
    EXPECT_EQ(hidden, "2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
    EXPECT_EQ(run.form().recordIfClosed(), hidden) << "hiding again records the game once";
    EXPECT_EQ(run.form().gameState(), game::GameState::InPlay);
    EXPECT_EQ(run.form().history().historyPos, 1) << "the run itself is left as it is";
    // Closed now, the run writes what the hidden page wrote.
    run.form().Form_Unload();
    ASSERT_FALSE(pageCalls().saves.empty());
    EXPECT_EQ(pageCalls().saves.back(), hidden);
}

TEST_F(PageFrontTest, AnEndingsDialogOpenWhenThePageIsHiddenRecordsTheGameOnce) {
    web::PageRun run(1, std::nullopt);
    run.form().Form_Load();
    run.form().agari_MouseDown();
    // A declaration of a hand that is not complete; a complete one is thrown away instead.
    run.form().agari_MouseDown();
    if (pageCalls().dialogs.empty()) {
        run.form().Te_MouseDown(0);
    }
    ASSERT_EQ(pageCalls().dialogs.size(), 1u);
    ASSERT_EQ(pageCalls().saves.size(), 1u) << "saved at the ending, before its dialog";
    EXPECT_EQ(pageCalls().beeps, 1);
    EXPECT_FALSE(pageCalls().timerOn);
    EXPECT_EQ(run.form().recordIfClosed(), pageCalls().saves.back());
    EXPECT_EQ(pageCalls().agariCaption, "上がり") << "the board waits for the dialog";
    run.presenter().dialogClosed();
    EXPECT_EQ(pageCalls().agariCaption, "スタート");
    EXPECT_EQ(pageCalls().agariName, "スタート");
    EXPECT_EQ(run.form().recordIfClosed(), pageCalls().saves.back());
}

// The countdown counts the seconds that passed since the game started, whatever the page's
// timer did meanwhile: a tick held back (a frozen or cached page, a busy browser) comes when
// the page wakes, and none comes early.
TEST_F(PageFrontTest, TheCountdownKeepsTrueTime) {
    web::PageRun run(1, std::nullopt);
    run.form().Form_Load();
    pageCalls().nowMs = 5000.25;
    run.form().agari_MouseDown();
    ASSERT_TRUE(pageCalls().timerOn);
    struct Step {
        double nowMs;
        const char* label1;
        int untilNext;
    };
    const Step steps[] = {
        {5000.5, "300", 1001},  // woken at once: nothing due
        {6000.0, "300", 1},     // a hair before the first whole second
        {6001.25, "299", 1000}, // the first tick
        {6900.0, "299", 101},   // woken early by the browser: nothing
        {16001.5, "289", 1000}, // ten seconds frozen: the ten ticks at once on resume
        {16002.0, "289", 999},  // and not again
        {320001.5, "0", 1000},  // a clock at 0 stays at 0, and the game goes on
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.nowMs);
        pageCalls().nowMs = s.nowMs;
        EXPECT_EQ(run.tick(), s.untilNext);
        EXPECT_EQ(pageCalls().label1, s.label1);
    }
    EXPECT_EQ(run.form().gameState(), game::GameState::InPlay);
}

// The ticks go on under the score table, and stop at an ending: the time that passes under
// its dialog counts for nothing, and the next game starts its own second.
TEST_F(PageFrontTest, TicksRunUnderTheScoreTableAndStopAtTheEnding) {
    web::PageRun run(1, std::nullopt);
    run.form().Form_Load();
    run.form().agari_MouseDown();
    run.form().mnuSco_Click();
    pageCalls().nowMs = 3000;
    EXPECT_EQ(run.tick(), 1000);
    EXPECT_EQ(pageCalls().label1, "297") << "under the score table";
    run.presenter().dialogClosed();
    run.form().agari_MouseDown();
    if (pageCalls().dialogs.size() < 2) {
        run.form().Te_MouseDown(0); // a complete hand is thrown away instead
    }
    ASSERT_EQ(pageCalls().dialogs.size(), 2u);
    ASSERT_FALSE(pageCalls().timerOn);
    pageCalls().nowMs = 60000;
    EXPECT_EQ(run.tick(), -1);
    EXPECT_EQ(pageCalls().label1, "297") << "stopped at the ending";
    run.presenter().dialogClosed();
    run.form().agari_MouseDown();
    pageCalls().nowMs = 60999;
    EXPECT_EQ(run.tick(), 1);
    EXPECT_EQ(pageCalls().label1, "300");
}

TEST_F(PageFrontTest, ARecordFileIsCarriedInAsTheGameReadsIt) {
    // Written as the game writes it, with the values the reader took; what it never writes
    // (text, a score above the game's seconds) and what is missing come back as empty lines.
    EXPECT_EQ(web::carriedRecord(" 3,120\n45\rx\r\n999\r\n0"),
              "3\r\n120\r\n45\r\n\r\n\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(web::carriedRecord(kFirstRun), kFirstRun);
    std::string nothing;
    for (int i = 0; i < 12; ++i) {
        nothing += "\r\n";
    }
    EXPECT_EQ(web::carriedRecord(""), nothing);
}

// The record the browser keeps is read as the desktop reads its file: the head the reader
// takes, copied in whatever the stored value's size, a NUL a byte like any other; and it is
// written back under the same name.
TEST_F(PageFrontTest, TheStoredRecordIsReadAsAFileIs) {
    pageCalls().stored = std::string("3\r\n100\r\n\0\r\n200\r\n", 16) + std::string(3u << 20, '9');
    web::PageRun run(1, std::nullopt);
    run.form().Form_Load();
    EXPECT_EQ(run.form().history().historyTotal, 300) << "the value after the NUL is read";
    run.saveIfClosed();
    ASSERT_EQ(pageCalls().saves.size(), 1u);
    EXPECT_EQ(pageCalls().saves[0],
              "3\r\n100\r\n0\r\n200\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n")
        << "the value cut at the reader's end is dropped";
    EXPECT_EQ(pageCalls().keys, (std::vector<std::string>{"rok.ema", "rok.ema"}));
}

// A key reaches the game as the browser names it, and the game acts on it itself; the page
// is told only what it alone can do.
TEST_F(PageFrontTest, TheBrowsersKeysPlayTheBoard) {
    using Answer = web::PageRun::KeyAnswer;
    web::PageRun run(1, std::nullopt);
    run.form().Form_Load();
    const web::PageRun::Modifiers none;
    constexpr unsigned kNoTile = 0;
    constexpr unsigned kAll = (1U << 14) - 1;
    EXPECT_EQ(run.key("Tab", "Tab", none, false, -1, -1, kNoTile), Answer::Taken);
    EXPECT_EQ(pageCalls().focus, -1) << "the idle board's row takes no focus";
    EXPECT_EQ(run.key("F5", "F5", none, false, -1, -1, kNoTile), Answer::Taken);
    EXPECT_EQ(pageCalls().tiles[1], "27/裏") << "F5 deals nothing on the idle board";
    EXPECT_EQ(run.key(" ", "Space", none, false, -1, -1, kNoTile), Answer::Taken);
    EXPECT_EQ(run.form().gameState(), game::GameState::InPlay) << "Space on agari starts";
    EXPECT_EQ(run.key("Tab", "Tab", none, false, -1, -1, kAll), Answer::Taken);
    EXPECT_EQ(pageCalls().focus, 1) << "the row's left end is Te(1)";
    EXPECT_EQ(run.key("End", "End", none, false, 1, 1, kAll), Answer::Taken);
    EXPECT_EQ(pageCalls().focus, 0) << "the drawn tile at the right";
    EXPECT_EQ(run.key("ArrowLeft", "ArrowLeft", none, false, 5, 5, kAll & ~(1U << 4)),
              Answer::Taken);
    EXPECT_EQ(pageCalls().focus, 3) << "past a tile that takes no input";
    EXPECT_EQ(run.key("n", "KeyN", none, false, -1, -1, kAll), Answer::Taken);
    EXPECT_EQ(run.key("Enter", "NumpadEnter", none, false, 0, 0, kAll), Answer::Taken);
    EXPECT_EQ(run.key("a", "KeyA", none, true, -1, -1, kAll), Answer::Taken) << "a held key's";
    EXPECT_EQ(run.form().hand().drawNumber(), 3) << "N and Enter on Te(0) discarded; A held none";
    EXPECT_EQ(run.key("n", "KeyN", {.ctrl = true}, false, -1, -1, kAll), Answer::NotOurs);
    EXPECT_EQ(run.key("ArrowLeft", "ArrowLeft", none, false, -1, -1, kAll), Answer::NotOurs);
    EXPECT_EQ(run.key("n", "KeyN", none, false, web::PageRun::kNoBoard, -1, kAll), Answer::NotOurs)
        << "the board has not the keyboard";
    EXPECT_EQ(run.key("F5", "F5", none, false, -1, -1, kAll), Answer::Taken);
    EXPECT_EQ(run.form().hand().drawNumber(), 1) << "F5 deals the hand again";

    // The menu's shortcuts and access keys, by the design's names; Alt+G by the key's place,
    // whatever character the layout gives it.
    EXPECT_EQ(run.key("x", "KeyX", {.ctrl = true}, false, -1, -1, kAll), Answer::EndRun);
    EXPECT_EQ(run.key("©", "KeyG", {.alt = true}, false, web::PageRun::kNoBoard, -1, kAll),
              Answer::OpenMenu);
    EXPECT_EQ(run.key("F6", "F6", none, false, -1, -1, kAll), Answer::Taken);
    ASSERT_EQ(pageCalls().dialogs.size(), 1u);
    EXPECT_EQ(pageCalls().dialogs[0].substr(0, 7), "scores:");
    EXPECT_EQ(run.key("x", "KeyX", {.ctrl = true}, false, web::PageRun::kNoBoard, -1, kAll),
              Answer::Taken)
        << "under a dialog the shortcut is kept from the browser and does nothing";
    EXPECT_EQ(run.key("F6", "F6", none, false, web::PageRun::kNoBoard, -1, kAll), Answer::Taken);
    EXPECT_EQ(pageCalls().dialogs.size(), 1u);
    EXPECT_EQ(run.key("F6", "F6", {.shift = true}, false, -1, -1, kAll), Answer::NotOurs);
}

} // namespace
