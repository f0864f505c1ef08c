// Loading and saving the record file on disk, the failures included.
#include "record/record_file.h"
#include "record_describe.h"
#include "scratch_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using scratch::modeOf;
using scratch::readBytes;
using scratch::writeBytes;

// The name the game gives the file; the file layer takes any path.
constexpr const char* kFileName = "rok.ema";

const std::string kOldBytes = "3\r\n120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n";
const std::string kNewBytes = "4\r\n120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";

constexpr const char* kNoOrdinaryUser =
    "running as the superuser, which cannot become 'nobody' here: the file mode cannot "
    "refuse anything; the failures without permissions are covered by the other cases";

class RecordFile : public testing::Test {
  protected:
    scratch::ScratchDir dir;
    const std::string path = dir.file(kFileName);
    std::string error = "not touched";

    // The error line names the file and gives the reason.
    void expectErrorAbout(const std::string& reason) const {
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }

    // A step that needs the system to refuse it: run as "nobody" when we are the superuser.
    bool canRunUnprivileged() const {
        if (!scratch::runningAsRoot()) {
            return true;
        }
        scratch::handToUnprivileged(dir.path());
        scratch::Unprivileged nobody;
        return nobody.ok() && access(dir.path().c_str(), X_OK) == 0;
    }
};

// --- loading -------------------------------------------------------------------------

TEST_F(RecordFile, LoadCreatesAMissingFileEmpty) {
    const auto r = record::loadRecordFile(path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(r, record::Record{});
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(RecordFile, LoadReadsAnExistingFileAndChangesNothing) {
    writeBytes(path, kOldBytes + "13th line\r\n");
    const auto r = record::loadRecordFile(path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(record::describe(r), "3 | 120 45 0 0 0 0 0 0 0 0 | 2");
    EXPECT_EQ(readBytes(path), kOldBytes + "13th line\r\n");
}

TEST_F(RecordFile, LoadReadsAReadOnlyFile) {
    writeBytes(path, kOldBytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    scratch::handToUnprivileged(path);
    // Opening it to write, as a superuser could, would fail here.
    if (!canRunUnprivileged()) {
        GTEST_SKIP() << kNoOrdinaryUser;
    }
    scratch::Unprivileged nobody;
    const auto r = record::loadRecordFile(path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(record::describe(r), "3 | 120 45 0 0 0 0 0 0 0 0 | 2");
}

TEST_F(RecordFile, LoadReportsADirectoryInTheFilesPlace) {
    fs::create_directory(path);
    const auto r = record::loadRecordFile(path, error);
    EXPECT_EQ(r, record::Record{});
    expectErrorAbout("is a directory");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(RecordFile, LoadReportsAPipeInTheFilesPlaceWithoutWaitingOnIt) {
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    const auto r = record::loadRecordFile(path, error);
    EXPECT_EQ(r, record::Record{});
    expectErrorAbout("is not a regular file");
}

TEST_F(RecordFile, LoadReportsAFileThatCannotBeCreatedUnderANonDirectory) {
    writeBytes(dir.file("plain"), "x");
    const std::string under = dir.file("plain") + "/" + kFileName;
    const auto r = record::loadRecordFile(under, error);
    EXPECT_EQ(r, record::Record{});
    EXPECT_NE(error.find(under), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be created"), std::string::npos) << error;
}

TEST_F(RecordFile, LoadWithoutRightsInTheDirectoryReportsAndGivesAnEmptyRecord) {
    if (!canRunUnprivileged()) {
        GTEST_SKIP() << kNoOrdinaryUser;
    }
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    {
        scratch::Unprivileged nobody;
        const auto r = record::loadRecordFile(path, error);
        EXPECT_EQ(r, record::Record{});
    }
    expectErrorAbout("cannot be created");
    EXPECT_TRUE(dir.names().empty());
}

TEST_F(RecordFile, LoadOfAHugeFileReadsOnlyItsHead) {
    writeBytes(path, "7\r\n");
    // A sparse gigabyte of NUL bytes: one endless line after the first.
    if (truncate(path.c_str(), 1L << 30) != 0) {
        GTEST_SKIP() << "no sparse file of 1 GiB possible here";
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto r = record::loadRecordFile(path, error);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The NUL bytes are not a score: the player hears of the damage.
    EXPECT_EQ(error, "record file \"" + path +
                         "\": is damaged: value 2 is not one the game writes and counts as empty");
    EXPECT_EQ(record::describe(r), "7 | _ _ _ _ _ _ _ _ _ _ | _");
    // Loading the whole file would have raised the peak by a gigabyte (sizes in KiB).
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64L * 1024);
}

TEST_F(RecordFile, DamagedValuesAreReadAsEmptyAndReported) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string error; // the reason after the file's name; empty for none
    };
    const Case cases[] = {
        {"what the game writes", "3\r\n120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n",
         ""},
        {"empty lines and a short file", "1\r\n\r\n  \r\n5\r\n", ""},
        {"a word and a negative score", "1\r\nabc\r\n-5\r\n",
         "values 2, 3 are not ones the game writes and count as empty"},
        {"a score above 300 and a tile set of 7",
         "1\r\n301\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n",
         "values 2, 12 are not ones the game writes and count as empty"},
        {"a fraction", "2.5\r\n", "value 1 is not one the game writes and counts as empty"},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        (void)record::loadRecordFile(path, error);
        if (c.error.empty()) {
            EXPECT_EQ(error, "") << c.name;
        } else {
            EXPECT_EQ(error, "record file \"" + path + "\": is damaged: " + c.error) << c.name;
        }
    }
}

// --- saving --------------------------------------------------------------------------

TEST_F(RecordFile, SaveCreatesTheFileWithTheExactBytes) {
    ASSERT_TRUE(record::saveRecordFile(path, kNewBytes, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(readBytes(path), kNewBytes);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

TEST_F(RecordFile, SaveReplacesTheContentAndKeepsTheMode) {
    writeBytes(path, kOldBytes + "13th line\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(record::saveRecordFile(path, kNewBytes, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(readBytes(path), kNewBytes);
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

TEST_F(RecordFile, SaveThenLoadGivesTheSameValues) {
    const std::string bytes = record::formatRecord(6, {300, 0, 7, 8, 9, 10, 11, 12, 13, 14}, 0);
    ASSERT_TRUE(record::saveRecordFile(path, bytes, error)) << error;
    const auto r = record::loadRecordFile(path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(record::describe(r), "6 | 300 0 7 8 9 10 11 12 13 14 | 0");
}

// Checked on the mode bits, so it holds for the superuser too.
TEST_F(RecordFile, SaveLeavesAReadOnlyFileAsItIs) {
    writeBytes(path, kOldBytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(record::saveRecordFile(path, kNewBytes, error));
    expectErrorAbout("read-only");
    EXPECT_EQ(readBytes(path), kOldBytes);
    EXPECT_EQ(modeOf(path), 0444u);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

TEST_F(RecordFile, SaveReportsADirectoryInTheFilesPlace) {
    fs::create_directory(path);
    writeBytes(dir.file(std::string(kFileName) + "/inside"), "kept");
    EXPECT_FALSE(record::saveRecordFile(path, kNewBytes, error));
    expectErrorAbout("is a directory");
    ASSERT_TRUE(fs::is_directory(path));
    EXPECT_EQ(readBytes(path + "/inside"), "kept");
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

TEST_F(RecordFile, SaveUnderANonDirectoryReports) {
    writeBytes(dir.file("plain"), "x");
    const std::string under = dir.file("plain") + "/" + kFileName;
    EXPECT_FALSE(record::saveRecordFile(under, kNewBytes, error));
    EXPECT_NE(error.find(under), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    EXPECT_EQ(readBytes(dir.file("plain")), "x");
}

TEST_F(RecordFile, SaveIntoAReadOnlyDirectoryKeepsTheOldBytesAndLeavesNothing) {
    writeBytes(path, kOldBytes);
    scratch::handToUnprivileged(path);
    if (!canRunUnprivileged()) {
        GTEST_SKIP() << kNoOrdinaryUser;
    }
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    {
        scratch::Unprivileged nobody;
        EXPECT_FALSE(record::saveRecordFile(path, kNewBytes, error));
    }
    expectErrorAbout("cannot be written");
    EXPECT_EQ(readBytes(path), kOldBytes);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

// Limits the size of files this process may write, like a full disk, for one scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN); // a plain write error instead of a signal
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    sighandler_t oldHandler_ = SIG_DFL;
    bool active_ = false;
};

TEST_F(RecordFile, AWriteThatFailsHalfwayKeepsTheOldBytesAndLeavesNoTemporaryFile) {
    writeBytes(path, kOldBytes);
    {
        FileSizeLimit diskFull(10);
        ASSERT_TRUE(diskFull.active());
        EXPECT_FALSE(record::saveRecordFile(path, kNewBytes, error));
    }
    expectErrorAbout("cannot be written");
    EXPECT_EQ(error.find("Unknown error"), std::string::npos) << error;
    EXPECT_EQ(readBytes(path), kOldBytes);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

} // namespace
