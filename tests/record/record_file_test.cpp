// Loading and saving the record file on disk, the failures included.
#include "record/record_file.h"
#include "record_describe.h"
#include "support/ordinary_user.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using scratch::modeOf;
using scratch::ownerOf;
using scratch::readBytes;
using scratch::writeBytes;
using testing_support::handToOrdinaryUser;
using testing_support::kNobody;
using testing_support::kNoGroup;

// The name the game gives the file; the file layer takes any path.
constexpr const char* kFileName = "rok.ema";

const std::string kOldBytes = "3\r\n120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n";
const std::string kNewBytes = "4\r\n120\r\n45\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";

constexpr const char* kNoOrdinaryUser =
    "running as the superuser, which cannot become 'nobody' here: the file mode cannot "
    "refuse anything; the failures without permissions are covered by the other cases";

constexpr auto kReadOnlyDir = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;

// What a load gave, for a step that runs in another process.
std::string told(const record::Record& r, const std::string& error) {
    return record::describe(r) + " / " + error;
}

class RecordFile : public testing::Test {
  protected:
    scratch::ScratchDir dir;
    const std::string path = dir.file(kFileName);
    record::RecordFile file{path};
    std::string error = "not touched";

    // The error line names the file and gives the reason.
    void expectErrorAbout(const std::string& reason) const {
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }

    // A step that needs the system to refuse it: run as an ordinary user in a child
    // process, in this directory handed to that user.
    std::optional<std::string> asPlayer(const std::function<std::string()>& step,
                                        const std::vector<gid_t>& moreGroups = {}) {
        handToOrdinaryUser(dir.path());
        return testing_support::runAsOrdinaryUser(step, moreGroups);
    }
};

// --- loading -------------------------------------------------------------------------

TEST_F(RecordFile, LoadCreatesAMissingFileEmpty) {
    const auto r = file.load(error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(r, record::Record{});
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(RecordFile, LoadReadsAnExistingFileAndChangesNothing) {
    writeBytes(path, kOldBytes + "13th line\r\n");
    const auto r = file.load(error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(record::describe(r), "3 | 120 45 0 0 0 0 0 0 0 0 | 2");
    EXPECT_EQ(readBytes(path), kOldBytes + "13th line\r\n");
}

TEST_F(RecordFile, LoadReadsAReadOnlyFile) {
    writeBytes(path, kOldBytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    handToOrdinaryUser(path);
    // Opening it to write, as a superuser could, would fail here.
    const auto result = asPlayer([&] {
        const auto r = file.load(error);
        return told(r, error);
    });
    if (!result) {
        GTEST_SKIP() << kNoOrdinaryUser;
    }
    EXPECT_EQ(*result, "3 | 120 45 0 0 0 0 0 0 0 0 | 2 / ");
}

TEST_F(RecordFile, LoadReportsADirectoryInTheFilesPlace) {
    fs::create_directory(path);
    const auto r = file.load(error);
    EXPECT_EQ(r, record::Record{});
    expectErrorAbout("is a directory");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(RecordFile, LoadReportsAPipeInTheFilesPlaceWithoutWaitingOnIt) {
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    const auto r = file.load(error);
    EXPECT_EQ(r, record::Record{});
    expectErrorAbout("is not a regular file");
}

TEST_F(RecordFile, LoadReportsAFileThatCannotBeCreatedUnderANonDirectory) {
    writeBytes(dir.file("plain"), "x");
    const std::string under = dir.file("plain") + "/" + kFileName;
    const auto r = record::RecordFile(under).load(error);
    EXPECT_EQ(r, record::Record{});
    EXPECT_NE(error.find(under), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be created"), std::string::npos) << error;
}

TEST_F(RecordFile, LoadWithoutRightsInTheDirectoryReportsAndGivesAnEmptyRecord) {
    fs::permissions(dir.path(), kReadOnlyDir);
    const auto result = asPlayer([&] {
        const auto r = file.load(error);
        return told(r, error);
    });
    if (!result) {
        GTEST_SKIP() << kNoOrdinaryUser;
    }
    EXPECT_EQ(*result, "_ | _ _ _ _ _ _ _ _ _ _ | _ / record file \"" + path +
                           "\": cannot be created: Permission denied");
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
    const auto r = file.load(error);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The NUL bytes are not a score, and the file goes on past the cap: the player hears
    // of the damage.
    EXPECT_EQ(error, "record file \"" + path +
                         "\": is damaged: longer than 65536 bytes, read up to there; value 2 is "
                         "not one the game writes and counts as empty");
    EXPECT_EQ(record::describe(r), "7 | _ _ _ _ _ _ _ _ _ _ | _");
    // Loading the whole file would have raised the peak by a gigabyte (sizes in KiB).
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64L * 1024);
}

TEST_F(RecordFile, DamagedValuesAreReadAsEmptyAndReported) {
    const std::size_t cap = record::kMaxRecordBytes;
    // The first line padded with blanks so that the second starts `before` bytes ahead of
    // the cap.
    const auto padded = [cap](std::size_t before) {
        return "5" + std::string(cap - before - 3, ' ') + "\r\n";
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* read;  // describe() form
        std::string error; // the reason after the file's name; empty for none
    };
    const Case cases[] = {
        {"what the game writes", kOldBytes, "3 | 120 45 0 0 0 0 0 0 0 0 | 2", ""},
        {"empty lines and a short file", "1\r\n\r\n  \r\n5\r\n", "1 | _ _ 5 _ _ _ _ _ _ _ | _", ""},
        {"a word and a negative score", "1\r\nabc\r\n-5\r\n", "1 | _ _ _ _ _ _ _ _ _ _ | _",
         "values 2, 3 are not ones the game writes and count as empty"},
        {"a score above 300 and a tile set of 7",
         "1\r\n301\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n",
         "1 | _ 0 0 0 0 0 0 0 0 0 | _",
         "values 2, 12 are not ones the game writes and count as empty"},
        {"a fraction", "2.5\r\n", "_ | _ _ _ _ _ _ _ _ _ _ | _",
         "value 1 is not one the game writes and counts as empty"},
        {"a file that ends at the cap", padded(3) + "123", "5 | 123 _ _ _ _ _ _ _ _ _ | _", ""},
        {"a number cut by the cap", padded(2) + "123\r\n", "5 | _ _ _ _ _ _ _ _ _ _ | _",
         "longer than 65536 bytes, read up to there; value 2 is not one the game writes and "
         "counts as empty"},
        {"a number that ends at the cap, in a longer file", padded(3) + "123\r\n",
         "5 | 123 _ _ _ _ _ _ _ _ _ | _", "longer than 65536 bytes, read up to there"},
        {"twelve sound lines, then more than the cap holds", kOldBytes + std::string(cap, 'x'),
         "3 | 120 45 0 0 0 0 0 0 0 0 | 2", "longer than 65536 bytes, read up to there"},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        const auto r = file.load(error);
        EXPECT_EQ(record::describe(r), c.read) << c.name;
        if (c.error.empty()) {
            EXPECT_EQ(error, "") << c.name;
        } else {
            EXPECT_EQ(error, "record file \"" + path + "\": is damaged: " + c.error) << c.name;
        }
    }
}

// --- saving --------------------------------------------------------------------------

TEST_F(RecordFile, SaveCreatesTheFileWithTheExactBytes) {
    ASSERT_TRUE(file.save(kNewBytes, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(readBytes(path), kNewBytes);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

TEST_F(RecordFile, SaveReplacesTheContentAndKeepsTheMode) {
    writeBytes(path, kOldBytes + "13th line\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(file.save(kNewBytes, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(readBytes(path), kNewBytes);
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

TEST_F(RecordFile, SaveThenLoadGivesTheSameValues) {
    const std::string bytes = record::formatRecord(6, {300, 0, 7, 8, 9, 10, 11, 12, 13, 14}, 0);
    ASSERT_TRUE(file.save(bytes, error)) << error;
    const auto r = file.load(error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(record::describe(r), "6 | 300 0 7 8 9 10 11 12 13 14 | 0");
}

// Checked on the mode bits, so it holds for the superuser too.
TEST_F(RecordFile, SaveLeavesAReadOnlyFileAsItIs) {
    writeBytes(path, kOldBytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(file.save(kNewBytes, error));
    expectErrorAbout("read-only");
    EXPECT_EQ(readBytes(path), kOldBytes);
    EXPECT_EQ(modeOf(path), 0444u);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

TEST_F(RecordFile, SaveReportsADirectoryInTheFilesPlace) {
    fs::create_directory(path);
    writeBytes(dir.file(std::string(kFileName) + "/inside"), "kept");
    EXPECT_FALSE(file.save(kNewBytes, error));
    expectErrorAbout("is a directory");
    ASSERT_TRUE(fs::is_directory(path));
    EXPECT_EQ(readBytes(path + "/inside"), "kept");
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

TEST_F(RecordFile, SaveUnderANonDirectoryReports) {
    writeBytes(dir.file("plain"), "x");
    const std::string under = dir.file("plain") + "/" + kFileName;
    EXPECT_FALSE(record::RecordFile(under).save(kNewBytes, error));
    EXPECT_NE(error.find(under), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    EXPECT_EQ(readBytes(dir.file("plain")), "x");
}

// No temporary file can be made in a folder the player may not write in: a record they
// may write is rewritten in place, and where there is none nothing is left behind.
TEST_F(RecordFile, SaveInAReadOnlyDirectory) {
    struct Case {
        const char* name;
        bool existing;
        bool saved;
        std::string reason; // in the error line; empty for none
        std::set<std::string> names;
        std::string bytes; // the record file's content afterwards
    };
    const std::string missing = "<missing>";
    const Case cases[] = {
        {"a record the player may write is rewritten in place",
         true,
         true,
         "",
         {kFileName},
         kNewBytes},
        {"no record yet: nothing can be made and nothing is left",
         false,
         false,
         "\": cannot be written: ",
         {},
         missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(dir.path(), fs::perms::owner_all);
        fs::remove(path);
        ino_t inode = 0;
        if (c.existing) {
            writeBytes(path, kOldBytes);
            handToOrdinaryUser(path);
            inode = scratch::statOf(path).st_ino;
        }
        fs::permissions(dir.path(), kReadOnlyDir);
        const auto result =
            asPlayer([&] { return (file.save(kNewBytes, error) ? "saved\n" : "\n") + error; });
        if (!result) {
            GTEST_SKIP() << kNoOrdinaryUser;
        }
        const std::string told = result->substr(result->find('\n') + 1);
        EXPECT_EQ(result->starts_with("saved\n"), c.saved) << *result;
        if (c.reason.empty()) {
            EXPECT_EQ(told, "");
        } else {
            EXPECT_EQ(told.find(path + c.reason), told.find('"') + 1) << told;
        }
        EXPECT_EQ(dir.names(), c.names);
        EXPECT_EQ(fs::exists(path) ? readBytes(path) : missing, c.bytes);
        if (c.existing) {
            EXPECT_EQ(scratch::statOf(path).st_ino, inode) << "the same file, written over";
        }
    }
}

// A shared folder with the sticky bit (mode 1777, like /tmp): the player may make files
// there but not replace one that another user owns. A record of another user's that the
// player may write is rewritten in place, its owner and mode untouched; one they may not
// write stays as it was. The folder is the superuser's, the records the player's or a
// third user's (fs.protected_regular, where set, refuses O_CREAT on those).
TEST_F(RecordFile, SaveInAFolderWithTheStickyBit) {
    if (!testing_support::runningAsRoot()) {
        GTEST_SKIP() << "only the superuser can give files to other users to set this up";
    }
    constexpr uid_t kOther = 1; // daemon: neither the player nor the folder's owner
    struct Case {
        const char* name;
        uid_t owner;
        mode_t mode;
        std::string told; // what the save gave: "saved" or the error after the file's name
        std::string bytes;
        bool sameFile; // written over rather than replaced
    };
    const Case cases[] = {
        {"another user's record the player may write is rewritten in place", kOther, 0666, "saved",
         kNewBytes, true},
        {"the player's own record is replaced", kNobody, 0640, "saved", kNewBytes, false},
        {"another user's record the player may not write is left alone", kOther, 0644,
         "is read-only and was left unchanged", kOldBytes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        writeBytes(path, kOldBytes);
        ASSERT_EQ(chown(path.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        ASSERT_EQ(chmod(dir.path().c_str(), 01777), 0);
        const ino_t inode = scratch::statOf(path).st_ino;
        const auto result = testing_support::runAsOrdinaryUser([&] {
            if (file.save(kNewBytes, error)) {
                return std::string("saved");
            }
            const std::string shown = "record file \"" + path + "\": ";
            return error.starts_with(shown) ? error.substr(shown.size()) : error;
        });
        if (!result) {
            GTEST_SKIP() << kNoOrdinaryUser;
        }
        EXPECT_EQ(*result, c.told);
        EXPECT_EQ(readBytes(path), c.bytes);
        EXPECT_EQ(scratch::statOf(path).st_ino == inode, c.sameFile);
        EXPECT_EQ(ownerOf(path), std::make_pair(c.owner, gid_t(c.owner)));
        EXPECT_EQ(modeOf(path), c.mode);
        EXPECT_EQ(dir.names(), std::set<std::string>{kFileName}) << "no temporary file left";
    }
}

// A record that exists but could not be read holds scores this run never saw: the save
// leaves it exactly as it was and says that the scores of the run were not saved.
TEST_F(RecordFile, AFileThatCouldNotBeReadIsNeverOverwritten) {
    struct Case {
        const char* name;
        std::function<void()> make;      // puts the unreadable thing in the file's place
        std::string reason;              // why the load could not read it
        std::function<void()> checkKept; // that it is still as it was made
    };
    const Case cases[] = {
        {"a record the player may not read",
         [&] {
             writeBytes(path, kOldBytes);
             handToOrdinaryUser(path);
             fs::permissions(path, fs::perms::owner_write);
         },
         "cannot be opened for reading: Permission denied",
         [&] {
             EXPECT_EQ(modeOf(path), 0200u);
             fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
             EXPECT_EQ(readBytes(path), kOldBytes);
         }},
        {"a directory",
         [&] {
             fs::create_directory(path);
             writeBytes(path + "/inside", "kept");
         },
         "is a directory", [&] { EXPECT_EQ(readBytes(path + "/inside"), "kept"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }, "is not a regular file",
         [&] { EXPECT_TRUE(fs::is_fifo(path)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path);
        c.make();
        const auto result = asPlayer([&] {
            const auto r = file.load(error);
            std::string text = told(r, error) + "\n";
            text += file.save(kNewBytes, error) ? "saved" : "not saved";
            return text + " / " + error;
        });
        if (!result) {
            GTEST_SKIP() << kNoOrdinaryUser;
        }
        const std::string shown = "record file \"" + path + "\": ";
        EXPECT_EQ(*result, "_ | _ _ _ _ _ _ _ _ _ _ | _ / " + shown + c.reason + "\nnot saved / " +
                               shown +
                               "the scores of this run were not saved, since the file could "
                               "not be read at startup (" +
                               c.reason + ") and is kept as it was");
        c.checkKept();
        EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
    }
}

// A read that fails halfway: this process's own memory, whose first page is never mapped,
// opens like a file and then gives an I/O error.
TEST_F(RecordFile, AFileWhoseReadingFailsIsNeverOverwritten) {
    fs::create_symlink("/proc/self/mem", path);
    EXPECT_EQ(file.load(error), record::Record{});
    const std::string reason = "cannot be read: ";
    expectErrorAbout(reason);
    EXPECT_FALSE(file.save(kNewBytes, error));
    expectErrorAbout("the scores of this run were not saved, since the file could not be read "
                     "at startup (" +
                     reason);
    EXPECT_EQ(fs::read_symlink(path), "/proc/self/mem");
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

// Only a file that exists holds scores: one that was missing is saved once it can be, and
// a damaged one was read, its sound values kept, and is replaced.
TEST_F(RecordFile, AMissingOrDamagedFileIsSaved) {
    const auto result = asPlayer([&] {
        fs::permissions(dir.path(), kReadOnlyDir);
        (void)file.load(error);
        std::string text = error.find("cannot be created") != std::string::npos
                               ? "not created / "
                               : "created? " + error + " / ";
        fs::permissions(dir.path(), fs::perms::owner_all);
        text += file.save(kNewBytes, error) ? "saved" : "not saved: " + error;
        return text;
    });
    if (!result) {
        GTEST_SKIP() << kNoOrdinaryUser;
    }
    EXPECT_EQ(*result, "not created / saved");
    EXPECT_EQ(readBytes(path), kNewBytes);

    writeBytes(path, "7\r\nlots\r\n" + std::string(record::kMaxRecordBytes, '9'));
    EXPECT_EQ(record::describe(file.load(error)), "7 | _ _ _ _ _ _ _ _ _ _ | _");
    expectErrorAbout("is damaged");
    EXPECT_TRUE(file.save(kNewBytes, error)) << error;
    EXPECT_EQ(readBytes(path), kNewBytes);
}

// QSaveFile keeps only the read, write and execute bits of the file it replaces; the
// save hands over the rest where the saving process may.
TEST_F(RecordFile, SaveKeepsOwnerGroupAndModeWhereItMay) {
    if (!testing_support::runningAsRoot()) {
        GTEST_SKIP() << "only the superuser can give files to other users to set this up";
    }
    constexpr gid_t kUsers = 100; // a second group of the player's
    struct Case {
        const char* name;
        uid_t user;
        gid_t group;
        mode_t mode;
        bool byPlayer;                 // saved by the player (a child) rather than by the superuser
        std::pair<uid_t, gid_t> owner; // afterwards
    };
    // clang-format off
    const Case cases[] = {
        {"the superuser keeps the player's owner, group and set-group-ID bit",
         kNobody, kNoGroup, 02640, false, {kNobody, kNoGroup}},
        {"a player keeps a group they belong to",
         kNobody, kUsers, 0664, true, {kNobody, kUsers}},
        {"a player who may not give the file away saves it as their own",
         0, 0, 0666, true, {kNobody, kNoGroup}},
        {"... and keeps its group where they belong to it",
         0, kUsers, 0666, true, {kNobody, kUsers}},
    };
    // clang-format on
    handToOrdinaryUser(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, kOldBytes);
        ASSERT_EQ(chown(path.c_str(), c.user, c.group), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        if (c.byPlayer) {
            const auto result = testing_support::runAsOrdinaryUser(
                [&] { return file.save(kNewBytes, error) ? "saved" : "not saved: " + error; },
                {kUsers});
            if (!result) {
                GTEST_SKIP() << kNoOrdinaryUser;
            }
            EXPECT_EQ(*result, "saved");
        } else {
            EXPECT_TRUE(file.save(kNewBytes, error)) << error;
        }
        EXPECT_EQ(readBytes(path), kNewBytes);
        EXPECT_EQ(ownerOf(path), c.owner);
        EXPECT_EQ(modeOf(path), c.mode);
        EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
    }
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
        EXPECT_FALSE(file.save(kNewBytes, error));
    }
    expectErrorAbout("cannot be written");
    EXPECT_EQ(error.find("Unknown error"), std::string::npos) << error;
    EXPECT_EQ(readBytes(path), kOldBytes);
    EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
}

// The in-place rewrite (a folder the player may not write in) failing after the open: a file
// size limit cuts the write short or refuses it outright. The record afterwards is the old one
// or the new one, byte for byte, never empty or cut; the same file either way.
TEST_F(RecordFile, AnInPlaceRewriteThatFailsLeavesTheOldRecordWhole) {
    const std::string shortRecord = "1\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const std::string longRecord =
        "10\r\n300\r\n290\r\n280\r\n270\r\n260\r\n250\r\n240\r\n230\r\n220\r\n210\r\n2\r\n";
    constexpr rlim_t kNoLimit = RLIM_INFINITY;
    struct Case {
        const char* name;
        std::string old;
        std::string written;
        rlim_t limit;
        bool saved;
    };
    const Case cases[] = {
        {"a write refused outright", kOldBytes, kNewBytes, 0, false},
        {"a write cut short inside the old content", longRecord, shortRecord, 10, false},
        {"a write cut short where it would grow the file", shortRecord, longRecord,
         shortRecord.size() + 5, false},
        {"a write that fits, the file cut to the shorter content", longRecord, shortRecord,
         kNoLimit, true},
        {"a write that fits, the file grown to the longer content", shortRecord, longRecord,
         longRecord.size(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(dir.path(), fs::perms::owner_all);
        writeBytes(path, c.old);
        handToOrdinaryUser(path);
        const ino_t inode = scratch::statOf(path).st_ino;
        fs::permissions(dir.path(), kReadOnlyDir);
        const auto result = asPlayer([&] {
            record::RecordFile player(path);
            player.load(error);
            std::optional<FileSizeLimit> limit;
            if (c.limit != kNoLimit) {
                limit.emplace(c.limit);
                if (!limit->active()) {
                    return std::string("no file size limit");
                }
            }
            return player.save(c.written, error) ? std::string("saved") : error;
        });
        if (!result) {
            GTEST_SKIP() << kNoOrdinaryUser;
        }
        if (c.saved) {
            EXPECT_EQ(*result, "saved");
        } else {
            EXPECT_NE(result->find("cannot be written"), std::string::npos) << *result;
        }
        EXPECT_EQ(readBytes(path), c.saved ? c.written : c.old);
        EXPECT_EQ(scratch::statOf(path).st_ino, inode) << "the same file, written over";
        EXPECT_EQ(dir.names(), std::set<std::string>{kFileName});
    }
}

} // namespace
