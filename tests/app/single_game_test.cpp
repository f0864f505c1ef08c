// One game per record: real processes claim records through app::SingleGame (the probe stands
// in for the game), in folders and a runtime directory of the test's own.
#include "support/scratch_dir.h"

#include <QDateTime>
#include <QProcess>
#include <QStringList>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#ifndef SINGLE_GAME_PROBE
#error "SINGLE_GAME_PROBE names the probe program"
#endif

namespace app {
namespace {

namespace fs = std::filesystem;

// Long enough for any start on a loaded machine; the claims themselves take milliseconds.
constexpr int kWaitMs = 10000;

// One probe process: a start of the game in `folder` with `record`.
class Probe {
  public:
    Probe(const fs::path& folder, const std::string& runtimeDir,
          const std::string& record = "rok.ema", qint64 startAt = 0) {
        QStringList args{QString::fromStdString(runtimeDir), QString::fromStdString(record)};
        if (startAt != 0) {
            args << QString::number(startAt);
        }
        process_.setWorkingDirectory(QString::fromStdString(folder.string()));
        process_.start(QStringLiteral(SINGLE_GAME_PROBE), args);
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
        // Neither start wrote anything beside the record's place.
        EXPECT_EQ(namesIn(folder("a")), std::set<std::string>{});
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
    // What it held is still there: its lock and its socket.
    ASSERT_EQ(namesIn(runtime()).size(), 2u);

    Probe next(folder("a"), runtime());
    EXPECT_TRUE(next.runs()) << next.errors();
    // The new game listens where the killed one did.
    Probe third(folder("a"), runtime());
    EXPECT_EQ(third.exitCode(), 0) << third.errors();
    EXPECT_TRUE(next.cameForward()) << next.output();
    EXPECT_TRUE(next.end());
}

TEST_F(OneGamePerRecord, WithoutARuntimeDirectoryTheGameStillRuns) {
    const struct {
        const char* how;
        std::string runtimeDir;
    } rows[] = {
        {"none to be had", ""},
        {"one where no lock can be made", scratch_.file("missing")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        Probe first(folder("a"), row.runtimeDir);
        ASSERT_TRUE(first.runs()) << first.errors();
        Probe second(folder("a"), row.runtimeDir);
        EXPECT_TRUE(second.runs()) << second.errors();
        // Each says once why it cannot keep the other out.
        for (Probe* probe : {&first, &second}) {
            const std::string said = probe->errors();
            EXPECT_EQ(said.rfind("quorvane: ", 0), 0u) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_TRUE(probe->end());
        }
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
