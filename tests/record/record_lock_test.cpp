// The lock on the record file: held by one holder at a time, made on a missing record, and
// kept through the saves that put a new file in the record's place.
#include "record/record_file.h"
#include "record/record_lock.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Outcome = record::RecordLock::Outcome;

const std::string kTwelveLines = "4\r\n120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";

// Each RecordLock opens the file anew, so two of them in one process stand for two games.
class RecordLock : public testing::Test {
  protected:
    scratch::ScratchDir dir;
    const std::string path = dir.file("rok.ema");
};

TEST_F(RecordLock, OneHolderAtATimeAndTheNextOnceItIsGone) {
    scratch::writeBytes(path, kTwelveLines);
    auto first = std::make_unique<record::RecordLock>(path);
    ASSERT_EQ(first->tryLock(), Outcome::Held);
    record::RecordLock second(path);
    EXPECT_EQ(second.tryLock(), Outcome::Busy);
    EXPECT_EQ(second.holder(), static_cast<long>(getpid()));
    EXPECT_FALSE(second.held());
    first.reset();
    EXPECT_EQ(second.tryLock(), Outcome::Held);
    EXPECT_EQ(scratch::readBytes(path), kTwelveLines) << "the lock changes nothing in the file";
}

TEST_F(RecordLock, AMissingRecordIsMadeEmptyAsTheGameMakesIt) {
    const mode_t mask = umask(022);
    record::RecordLock lock(path);
    EXPECT_EQ(lock.tryLock(), Outcome::Held);
    umask(mask);
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(scratch::statOf(path).st_mode & 07777, 0644u);
    EXPECT_EQ(record::RecordLock(path).tryLock(), Outcome::Busy);
}

TEST_F(RecordLock, NothingToLockWhereNoRecordCanBe) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a directory in its place", [](const std::string& p) { fs::create_directory(p); }},
        {"a pipe in its place", [](const std::string& p) { mkfifo(p.c_str(), 0600); }},
        {"a link that leads nowhere",
         [](const std::string& p) { fs::create_symlink("nowhere/rok.ema", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path);
        c.make(path);
        record::RecordLock lock(path);
        EXPECT_EQ(lock.tryLock(), Outcome::NoFile);
        EXPECT_FALSE(lock.held());
    }
}

TEST_F(RecordLock, TheLockGoesWithEachSaveToTheNewFile) {
    record::RecordLock running(path);
    ASSERT_EQ(running.tryLock(), Outcome::Held);
    record::RecordFile file(path);
    std::string error;
    file.load(error);
    for (int save = 0; save < 2; ++save) {
        const ino_t before = scratch::statOf(path).st_ino;
        ASSERT_TRUE(file.save(kTwelveLines, error)) << error;
        ASSERT_NE(scratch::statOf(path).st_ino, before) << "a new file in the record's place";
        record::RecordLock later(path);
        EXPECT_EQ(later.tryLock(), Outcome::Busy) << "after save " << save;
    }
    // A record of another path is not this lock's: its save carries nothing over.
    const std::string other = dir.file("other.ema");
    record::RecordFile otherFile(other);
    otherFile.load(error);
    ASSERT_TRUE(otherFile.save(kTwelveLines, error)) << error;
    EXPECT_EQ(record::RecordLock(other).tryLock(), Outcome::Held);
}

} // namespace
