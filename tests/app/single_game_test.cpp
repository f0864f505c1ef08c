// One game per record: real processes claim records through app::SingleGame (the probe stands
// in for the game), in folders and a runtime directory of the test's own.
#include "support/scratch_dir.h"

#include <QDateTime>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef SINGLE_GAME_PROBE
#error "SINGLE_GAME_PROBE names the probe program"
#endif
#ifndef NO_FLOCK
#error "NO_FLOCK names the library that takes the locks away"
#endif

namespace app {
namespace {

namespace fs = std::filesystem;

// Long enough for any start on a loaded machine; the claims themselves take milliseconds.
constexpr int kWaitMs = 10000;

// One probe process: a start of the game in `folder` with `record`.
class Probe {
  public:
    // `asUser`: a command that runs the probe as another user (setpriv and its options).
    Probe(const fs::path& folder, const std::string& runtimeDir,
          const std::string& record = "rok.ema", qint64 startAt = 0,
          const QStringList& asUser = {}) {
        QStringList args{QString::fromStdString(runtimeDir), QString::fromStdString(record)};
        if (startAt != 0) {
            args << QString::number(startAt);
        }
        process_.setWorkingDirectory(QString::fromStdString(folder.string()));
        if (asUser.isEmpty()) {
            process_.start(QStringLiteral(SINGLE_GAME_PROBE), args);
        } else {
            process_.start(asUser.front(),
                           asUser.mid(1) + QStringList{QStringLiteral(SINGLE_GAME_PROBE)} + args);
        }
    }
    ~Probe() {
        if (process_.state() != QProcess::NotRunning) {
            end();
        }
    }

    // Whether it runs the game: it said so, rather than ending.
    bool runs() { return waitForLine("running"); }
    // Waits for the next request to come forward.
    bool cameForward() { return waitForLine("forward"); }
    // Saves the record as the game does at the end of a game.
    bool save() {
        process_.write("s");
        return waitForLine("saved");
    }

    // Ends a probe that runs, as a closed game ends: false if it did not.
    bool end() {
        process_.closeWriteChannel();
        return process_.waitForFinished(kWaitMs);
    }
    // Waits for a probe that ends by itself; its exit code, or -1 while it runs on.
    int exitCode() {
        // (waitForFinished() says false of a process that has finished already.)
        if ((process_.state() != QProcess::NotRunning && !process_.waitForFinished(kWaitMs)) ||
            process_.exitStatus() != QProcess::NormalExit) {
            return -1;
        }
        return process_.exitCode();
    }
    void kill() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(kWaitMs);
    }
    std::string output() { return (seen_ + process_.readAllStandardOutput()).toStdString(); }
    std::string errors() { return process_.readAllStandardError().toStdString(); }

  private:
    // Reads stdout up to the next `line`; false when the process ends or stays silent.
    bool waitForLine(const char* line) {
        for (;;) {
            while (process_.canReadLine()) {
                const QByteArray read = process_.readLine();
                seen_ += read;
                if (read.trimmed() == line) {
                    return true;
                }
            }
            if (!process_.waitForReadyRead(kWaitMs)) {
                return false;
            }
        }
    }

    QProcess process_;
    QByteArray seen_;
};

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        out.insert(entry.path().filename().string());
    }
    return out;
}

class OneGamePerRecord : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(runtime());
        fs::permissions(runtime(), fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directory(folder("a"));
        fs::create_directory(folder("b"));
        fs::create_directory_symlink("a", folder("link"));
        // A link in b to the record in a, which does not exist yet.
        fs::create_symlink("../a/rok.ema", folder("b") / "linked.ema");
    }

    fs::path folder(const std::string& name) const { return scratch_.path() / name; }
    std::string runtime() const { return scratch_.file("run"); }

    scratch::ScratchDir scratch_;
};

struct SameRecord {
    const char* how;
    const char* folder; // of the second start
    const char* record; // as the second start names it
};

TEST_F(OneGamePerRecord, ASecondStartHandsOverToTheRunningGameAndEnds) {
    const SameRecord rows[] = {
        {"the same folder", "a", "rok.ema"},
        {"the folder through a link", "link", "rok.ema"},
        {"the record named from another folder", "b", "../a/rok.ema"},
        {"the record named through a linked folder", "b", "../link/rok.ema"},
        {"a link to the record", "b", "linked.ema"},
    };
    for (const SameRecord& row : rows) {
        SCOPED_TRACE(row.how);
        const std::set<std::string> before = namesIn(folder("b"));
        Probe running(folder("a"), runtime());
        ASSERT_TRUE(running.runs()) << running.errors();

        Probe second(folder(row.folder), runtime(), row.record);
        EXPECT_EQ(second.exitCode(), 0) << second.errors();
        EXPECT_EQ(second.output(), "") << "a second game runs";
        EXPECT_TRUE(running.cameForward()) << running.output();
        // Neither start wrote anything beside the record, which the first made empty.
        EXPECT_EQ(namesIn(folder("a")), std::set<std::string>{"rok.ema"});
        EXPECT_EQ(namesIn(folder("b")), before);
        EXPECT_TRUE(running.end());
    }
}

TEST_F(OneGamePerRecord, GamesOfOtherRecordsRunSideBySide) {
    Probe first(folder("a"), runtime());
    ASSERT_TRUE(first.runs()) << first.errors();
    Probe other(folder("b"), runtime());
    EXPECT_TRUE(other.runs()) << other.errors();
    Probe elsewhere(folder("b"), runtime(), "other.ema");
    EXPECT_TRUE(elsewhere.runs()) << elsewhere.errors();
    for (Probe* probe : {&first, &other, &elsewhere}) {
        EXPECT_TRUE(probe->end());
    }
    // An orderly end takes the lock and the socket away.
    EXPECT_EQ(namesIn(runtime()), std::set<std::string>{});
}

TEST_F(OneGamePerRecord, StartsAtTheSameInstantLeaveOneGameRunning) {
    constexpr int kRounds = 20;
    constexpr int kStarts = 3;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // All claim once the slowest has been started.
        const qint64 at = QDateTime::currentMSecsSinceEpoch() + 300;
        std::vector<std::unique_ptr<Probe>> starts;
        for (int i = 0; i < kStarts; ++i) {
            starts.push_back(std::make_unique<Probe>(folder("a"), runtime(), "rok.ema", at));
        }
        Probe* running = nullptr;
        int handedOver = 0;
        for (auto& start : starts) {
            if (start->runs()) {
                EXPECT_EQ(running, nullptr) << "two games run with one record";
                running = start.get();
            } else {
                EXPECT_EQ(start->exitCode(), 0) << start->errors();
                ++handedOver;
            }
        }
        ASSERT_NE(running, nullptr) << "no game runs";
        EXPECT_EQ(handedOver, kStarts - 1);
        for (int i = 0; i < handedOver; ++i) {
            EXPECT_TRUE(running->cameForward()) << running->output();
        }
        EXPECT_TRUE(running->end());
    }
}

TEST_F(OneGamePerRecord, AKilledGameDoesNotKeepTheNextStartOut) {
    Probe killed(folder("a"), runtime());
    ASSERT_TRUE(killed.runs()) << killed.errors();
    killed.kill();
    // What it held is still there: its socket, and the record it made.
    ASSERT_EQ(namesIn(runtime()).size(), 1u);
    ASSERT_TRUE(fs::exists(folder("a") / "rok.ema"));

    Probe next(folder("a"), runtime());
    EXPECT_TRUE(next.runs()) << next.errors();
    // The new game listens where the killed one did.
    Probe third(folder("a"), runtime());
    EXPECT_EQ(third.exitCode(), 0) << third.errors();
    EXPECT_TRUE(next.cameForward()) << next.output();
    EXPECT_TRUE(next.end());
}

// The record's lock keeps a second game out wherever the second start cannot reach the first
// to hand over: it says so in one line and ends with 1, and the running game and its record
// go on untouched.
void expectKeptOut(Probe& running, Probe& second, const fs::path& record) {
    EXPECT_EQ(second.exitCode(), 1) << second.errors();
    EXPECT_EQ(second.output(), "") << "a second game runs";
    const std::string said = second.errors();
    EXPECT_EQ(said.rfind("quorvane: a game with the record ", 0), 0u) << said;
    EXPECT_NE(said.find(fs::canonical(record).string() + " is running already"), std::string::npos)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(running.save()) << running.output() << running.errors();
    EXPECT_TRUE(running.end());
    EXPECT_EQ(running.output(), "running\nsaved\n") << "asked to come forward";
}

TEST_F(OneGamePerRecord, ASecondStartThatCannotHandOverIsKeptOut) {
    const std::string otherRuntime = scratch_.file("other-run");
    fs::create_directory(otherRuntime);
    fs::permissions(otherRuntime, fs::perms::owner_all, fs::perm_options::replace);
    const struct {
        const char* how;
        std::string first; // runtime directories
        std::string second;
    } rows[] = {
        {"another runtime directory", runtime(), otherRuntime},
        {"no runtime directory for the second", runtime(), ""},
        {"no runtime directory at all", "", ""},
        {"a runtime directory that is missing", scratch_.file("missing"), runtime()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        Probe running(folder("a"), row.first);
        ASSERT_TRUE(running.runs()) << running.errors();
        Probe second(folder("b"), row.second, "../a/rok.ema");
        expectKeptOut(running, second, folder("a") / "rok.ema");
    }
}

TEST_F(OneGamePerRecord, TheRecordStaysHeldThroughTheSavesOfTheRunningGame) {
    Probe running(folder("a"), runtime());
    ASSERT_TRUE(running.runs()) << running.errors();
    const fs::path record = folder("a") / "rok.ema";
    const auto inode = [&record] {
        struct stat info {};
        stat(record.c_str(), &info);
        return info.st_ino;
    };
    const ino_t made = inode();
    ASSERT_TRUE(running.save()) << running.output();
    ASSERT_NE(inode(), made) << "the save put a new file in the record's place";
    // A start of the same user hands over, one from elsewhere is kept out.
    Probe handsOver(folder("a"), runtime());
    EXPECT_EQ(handsOver.exitCode(), 0) << handsOver.errors();
    EXPECT_TRUE(running.cameForward());
    Probe second(folder("a"), "");
    EXPECT_EQ(second.exitCode(), 1) << second.errors();
    EXPECT_TRUE(running.end());
}

// A shared folder with the sticky bit, like /tmp, and a record that both users may write:
// the other user's start finds it held and keeps out.
TEST_F(OneGamePerRecord, AnotherUsersStartIsKeptOut) {
    if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0) {
        GTEST_SKIP() << "only the superuser can start a probe as another user";
    }
    const fs::path shared = folder("shared");
    fs::create_directory(shared);
    fs::permissions(scratch_.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
    const fs::path record = shared / "rok.ema";
    { std::ofstream(record.string()) << ""; }
    fs::permissions(record,
                    fs::perms::all &
                        ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec),
                    fs::perm_options::replace);
    const fs::path theirRuntime = folder("their-run");
    fs::create_directory(theirRuntime);
    ASSERT_EQ(chown(theirRuntime.c_str(), 65534, 65534), 0);
    fs::permissions(theirRuntime, fs::perms::owner_all, fs::perm_options::replace);
    const QStringList nobody{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                             "--clear-groups"};

    Probe running(shared, runtime());
    ASSERT_TRUE(running.runs()) << running.errors();
    Probe theirs(shared, theirRuntime.string(), "rok.ema", 0, nobody);
    expectKeptOut(running, theirs, record);

    // And the other way round.
    Probe theirsFirst(shared, theirRuntime.string(), "rok.ema", 0, nobody);
    ASSERT_TRUE(theirsFirst.runs()) << theirsFirst.errors();
    Probe mine(shared, runtime());
    expectKeptOut(theirsFirst, mine, record);
}

// Where nothing can hold the record, a second game is better than none.
TEST_F(OneGamePerRecord, WhereTheRecordCannotBeLockedBothGamesRun) {
    std::string sanitizer = "verify_asan_link_order=0";
    if (const char* options = std::getenv("ASAN_OPTIONS")) {
        sanitizer = std::string(options) + ":" + sanitizer;
    }
    const QStringList noLocks{"/usr/bin/env", QStringLiteral("LD_PRELOAD=" NO_FLOCK),
                              QString::fromStdString("ASAN_OPTIONS=" + sanitizer)};
    const struct {
        const char* how;
        QStringList prefix;
        const char* record;
        const char* said; // by each start, once; empty for nothing
    } rows[] = {
        {"a file system without locks", noLocks, "rok.ema",
         "quorvane: the file system of the record "},
        {"a directory in the record's place", {}, "dir.ema", ""},
    };
    fs::create_directory(folder("a") / "dir.ema");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        Probe first(folder("a"), runtime(), row.record, 0, row.prefix);
        ASSERT_TRUE(first.runs()) << first.errors();
        Probe second(folder("a"), runtime(), row.record, 0, row.prefix);
        EXPECT_TRUE(second.runs()) << second.errors();
        for (Probe* probe : {&first, &second}) {
            const std::string said = probe->errors();
            if (*row.said == '\0') {
                EXPECT_EQ(said, "");
            } else {
                EXPECT_EQ(said.rfind(row.said, 0), 0u) << said;
                EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            }
            EXPECT_TRUE(probe->end());
        }
    }
}

TEST_F(OneGamePerRecord, WhatADeadStartLeftIsTakenOverAtOnce) {
    const fs::path record = folder("a") / "rok.ema";
    const struct {
        const char* how;
        bool socketLeft; // by a killed game
    } rows[] = {
        {"an empty record, made by a start that died at once", false},
        {"an empty record and the socket of a killed game", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        if (row.socketLeft) {
            Probe killed(folder("a"), runtime());
            ASSERT_TRUE(killed.runs()) << killed.errors();
            killed.kill();
            ASSERT_EQ(namesIn(runtime()).size(), 1u);
        }
        { std::ofstream(record.string()).flush(); }
        const qint64 started = QDateTime::currentMSecsSinceEpoch();
        Probe next(folder("a"), runtime());
        EXPECT_TRUE(next.runs()) << next.errors();
        // Not after the time a start gives a holder to answer.
        EXPECT_LT(QDateTime::currentMSecsSinceEpoch() - started, 3000);
        EXPECT_EQ(next.errors(), "");
        EXPECT_TRUE(next.end());
    }
}

TEST_F(OneGamePerRecord, OnlyTheUserCanReachTheRunningGame) {
    Probe running(folder("a"), runtime());
    ASSERT_TRUE(running.runs()) << running.errors();
    int sockets = 0;
    for (const auto& entry : fs::directory_iterator(runtime())) {
        struct stat info {};
        ASSERT_EQ(lstat(entry.path().c_str(), &info), 0);
        if (S_ISSOCK(info.st_mode)) {
            ++sockets;
            EXPECT_EQ(info.st_mode & 077, 0u) << std::oct << info.st_mode;
        }
    }
    EXPECT_EQ(sockets, 1) << "a local socket in the runtime directory, nothing over the network";
    EXPECT_TRUE(running.end());
}

} // namespace
} // namespace app
