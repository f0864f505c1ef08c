// The record file under the rights a player's machine can give it, through whole runs of
// the game played as an ordinary user.
#include "game_fixture.h"
#include "support/capture_stderr.h"
#include "support/ordinary_user.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using testing_support::handToOrdinaryUser;
using ui::Caption;

std::string lines(std::initializer_list<const char*> values) {
    std::string s;
    for (const char* v : values) {
        s += std::string(v) + "\r\n";
    }
    return s;
}

// Two cleared games at 300: a rank well above that of a first run.
const std::string kBefore = lines({"3", "300", "300", "0", "0", "0", "0", "0", "0", "0", "0", "2"});

// One run of the game on the record file at `path`: started, a game begun with the button,
// the window closed during its first hand. Tells the rank it showed, whether the game was
// in play, then what it wrote to stderr.
std::string playOneRun(const std::string& path) {
    testing_support::CaptureStderr err;
    testing_support::GameFixture run({.recordPath = QString::fromStdString(path)});
    const std::string rank = run.window.captionOf(Caption::Label3).toStdString();
    run.pressAgari();
    const std::string state = run.form->gameState() == game::GameState::InPlay ? "in play" : "idle";
    run.window.close();
    return rank + "\n" + state + "\n" + err.text();
}

TEST(RecordRights, WhatTheRunLeavesInTheRecordFile) {
    const auto rankOf = [](const std::optional<std::string>& record) {
        const testing_support::GameFixture run({.record = record});
        return run.window.captionOf(Caption::Label3).toStdString();
    };
    const std::string firstRunRank = rankOf(std::nullopt);
    const std::string fileRank = rankOf(kBefore);
    ASSERT_NE(fileRank, firstRunRank);
    struct Case {
        const char* name;
        fs::perms file;
        fs::perms folder;
        bool read;                       // whether the run showed the rank of the file
        std::vector<std::string> errors; // what each line on stderr says after the file's name
        std::string after;               // the record file's content at the end
    };
    const auto rw = fs::perms::owner_read | fs::perms::owner_write;
    const auto rx = fs::perms::owner_read | fs::perms::owner_exec;
    const Case cases[] = {
        {"a record the player may not read is left as it was",
         fs::perms::owner_write,
         fs::perms::owner_all,
         false,
         {"cannot be opened for reading: Permission denied",
          "the scores of this run were not saved, since the file could not be read at startup "
          "(cannot be opened for reading: Permission denied) and is kept as it was"},
         kBefore},
        {"a writable record in a folder the player may not write in is saved",
         rw,
         rx,
         true,
         {},
         lines({"4", "300", "300", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scratch::ScratchDir dir;
        const std::string path = dir.file("rok.ema");
        scratch::writeBytes(path, kBefore);
        fs::permissions(path, c.file);
        handToOrdinaryUser(path);
        fs::permissions(dir.path(), c.folder | fs::perms::group_exec | fs::perms::others_exec);
        handToOrdinaryUser(dir.path());

        const auto told = testing_support::runAsOrdinaryUser([&] { return playOneRun(path); });
        if (!told) {
            GTEST_SKIP() << "running as the superuser, which cannot become 'nobody' here";
        }
        std::string expected = (c.read ? fileRank : firstRunRank) + "\nin play\n";
        for (const auto& error : c.errors) {
            expected += "quorvane: record file \"" + path + "\": " + error + "\n";
        }
        EXPECT_EQ(*told, expected);
        EXPECT_EQ(scratch::modeOf(path), static_cast<mode_t>(c.file));
        fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(scratch::readBytes(path), c.after);
        EXPECT_EQ(dir.names(), std::set<std::string>{"rok.ema"});
    }
}

} // namespace
