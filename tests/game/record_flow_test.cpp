// The record file across runs, and what the player hears when it cannot be used.
#include "game_fixture.h"
#include "support/capture_stderr.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testing_support::CaptureStderr;
using testing_support::GameFixture;
using ui::Caption;

TEST(RecordFlow, ScoresRankAndTileSetCarryOverToTheNextRun) {
    std::string saved;
    {
        GameFixture first;
        first.startWith("1112345678999", 1);
        for (int n = 0; n < 10; ++n) {
            first.pressAgari(); // cleared at 300 seconds: 八級
        }
        first.pressAgari(); // a second game, left in play at exit
        first.window.close();
        saved = first.recordBytes();
    }
    EXPECT_EQ(saved, "3\r\n300\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n");

    GameFixture second({.record = saved});
    EXPECT_EQ(second.window.captionOf(Caption::Label3), "八級");
    EXPECT_EQ(second.form->history().historyPos, 3);
    second.pressAgari();
    EXPECT_EQ(second.form->tileSet(), 0) << "the set after the last deal's bamboo";
}

// A directory at the record's path fails both the load and the save, and each failure is expected
// as its own line on stderr while the game still starts, deals and closes.
TEST(RecordFlow, ARecordThatCannotBeUsedIsReportedAndThePlayGoesOn) {
    CaptureStderr err;
    std::string written;
    {
        // A directory where the record file should be: it can be neither read nor written.
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("rok.ema")));
        GameFixture g({.recordPath = dir.filePath(QStringLiteral("rok.ema"))});
        // Nothing could be loaded, so the run begins with an empty history, as a first run does.
        EXPECT_EQ(g.form->history().historyTotal, 0);
        g.pressAgari();
        EXPECT_EQ(g.form->gameState(), game::GameState::InPlay);
        g.window.close();
        written = err.text();
    }
    EXPECT_NE(written.find("quorvane: record file"), std::string::npos) << written;
    EXPECT_NE(written.find("rok.ema\": is a directory"), std::string::npos) << written;
    EXPECT_NE(written.find("rok.ema\": the scores of this run were not saved"), std::string::npos)
        << written;
    // Exactly two lines: one from the failed load at startup and one from the failed save at
    // close, with no repeats.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2)
        << "one line at load, one at save";
}

TEST(RecordFlow, ADamagedRecordIsReportedAndItsGoodValuesKept) {
    CaptureStderr err;
    // Twelve CRLF-ended values; the third ("lots") is not a number and the twelfth (9) is not a
    // tile set from 0 to 2, which is why the message names values 3 and 12.
    const std::string damaged = "2\r\n250\r\nlots\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n9\r\n";
    GameFixture g({.record = damaged});
    // The readable slot value 250 survives the damage next to it.
    EXPECT_EQ(g.form->history().history[1], 250);
    // The unreadable third value leaves its slot at 0 rather than discarding the whole record.
    EXPECT_EQ(g.form->history().history[2], 0);
    EXPECT_EQ(g.form->tileSet(), std::nullopt);
    // The total is 250, so the rank index is 250 / 100 = 2, which is 九級.
    EXPECT_EQ(g.window.captionOf(Caption::Label3), "九級");
    EXPECT_NE(err.text().find("is damaged: values 3, 12"), std::string::npos) << err.text();
}

} // namespace
