// Creating, reading and safely rewriting the record file, through QtCore.
#include "record_file.h"

#include "record_lock.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace record {
namespace {

// One line for the caller's log: the file as named, then what went wrong.
std::string failure(const std::string& path, const std::string& reason) {
    std::string shown = path;
    for (char& c : shown) {
        if (c == '\n' || c == '\r') {
            c = '?';
        }
    }
    return "record file \"" + shown + "\": " + reason;
}

std::string reasonOf(const QFileDevice& file) {
    return file.errorString().toStdString();
}

// A directory, a device or a pipe in the file's place is never opened: reading a pipe
// could block the startup for good. Gives the reason, or nothing for a regular file or
// none at all.
std::string somethingElse(const QFileInfo& info) {
    if (info.isDir()) {
        return "is a directory";
    }
    if (info.exists() && !info.isFile()) {
        return "is not a regular file";
    }
    return {};
}

// The owner's write bit, not access(): a superuser could write anyway, yet the player
// who made the file read-only wants it kept.
bool isReadOnly(const QFileInfo& info) {
    return !info.permissions().testFlag(QFileDevice::WriteOwner) || !info.isWritable();
}

// What counts as damage in what was read: more than the cap, and the values that held
// content the game never writes. Empty when there is none.
std::string damageOf(bool tooLong, const std::vector<int>& rejected) {
    std::string damage;
    if (tooLong) {
        damage = "longer than " + std::to_string(kMaxRecordBytes) + " bytes, read up to there";
    }
    if (!rejected.empty()) {
        std::string which;
        for (const int item : rejected) {
            which += (which.empty() ? "" : ", ") + std::to_string(item);
        }
        damage += (damage.empty() ? "" : "; ") +
                  (rejected.size() == 1
                       ? "value " + which + " is not one the game writes and counts as empty"
                       : "values " + which + " are not ones the game writes and count as empty");
    }
    return damage;
}

// QSaveFile gives the replacement the read, write and execute bits of the file it
// replaces, but neither its owner and group nor its set-ID and sticky bits. Each is
// handed over where this process may; where it may not, the replacement is the saving
// user's, as a file they had made anew.
void keepOwnerAndMode(int fd, const struct stat& old) {
    // Only the superuser gives a file away; a member of the group may still keep that.
    if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither is this process's to give: the replacement keeps the saving user's.
    }
    // After fchown, which clears the set-ID bits.
    fchmod(fd, old.st_mode & 07777);
}

// Writes all of `bytes` to an unbuffered file: a short write (full disk, file size limit)
// is allowed, and the next write of the rest then gives the reason.
bool writeAll(QFileDevice& file, const std::string& bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.write(bytes.data() + done, size - done);
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

// Where the record cannot be replaced but may be written, its content is written over: the
// same file, its owner, mode and lock untouched. Opened without O_CREAT, which a folder with
// the sticky bit may refuse on another user's file (fs.protected_regular) even when it is
// writable, and without O_TRUNC: the file is never shorter than the new content before that
// is on the disk. The lines go in one write at the head, inside blocks the file owns; until
// the cut that follows, the rest of the old content lies after the twelfth value, where
// nothing is read. A write cut short (a file size limit, a full disk) is undone with the old
// bytes it covered, so that a failed save leaves the old record whole.
bool rewriteInPlace(const std::string& path, const std::string& bytes, std::string& reason) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    struct stat before {};
    if (fd < 0 || fstat(fd, &before) != 0) {
        reason = std::strerror(errno);
        if (fd >= 0) {
            close(fd);
        }
        return false;
    }
    std::string old(bytes.size(), '\0');
    const ssize_t had = pread(fd, old.data(), old.size(), 0);
    old.resize(had > 0 ? static_cast<std::size_t>(had) : 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) {
            // The write of the rest after a short one gives the reason.
            reason = n < 0 ? std::strerror(errno) : "nothing written";
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    bool written = done == bytes.size();
    if (written) {
        // The new lines on the disk before the file is cut to their length.
        written = fsync(fd) == 0 && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
                  fsync(fd) == 0;
        if (!written) {
            reason = std::strerror(errno);
        }
    } else if (done > 0) {
        if (pwrite(fd, old.data(), std::min(done, old.size()), 0) < 0 ||
            (static_cast<off_t>(done) > before.st_size && ftruncate(fd, before.st_size) != 0)) {
            reason +=
                std::string(", and the old content could not be put back: ") + std::strerror(errno);
        }
        fsync(fd);
    }
    close(fd);
    return written;
}

// A folder the player may not make files in: no temporary file can be made there.
bool folderRefusesNewFiles(const QFileInfo& info) {
    return access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) != 0;
}

} // namespace

RecordFile::RecordFile(std::string path) : path_(std::move(path)) {}

Record RecordFile::unreadBecause(const std::string& reason, std::string& error) {
    error = failure(path_, reason);
    unread_ = reason;
    return {};
}

Record RecordFile::load(std::string& error) {
    error.clear();
    unread_.clear();
    const QString name = QString::fromStdString(path_);
    const QFileInfo info(name);
    if (const std::string other = somethingElse(info); !other.empty()) {
        return unreadBecause(other, error);
    }
    if (!info.exists()) {
        // O_EXCL: a file that appeared meanwhile is kept as it is. A missing file holds no
        // scores, so the save may still make it.
        QFile created(name);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFileInfo::exists(name)) {
            error = failure(path_, "cannot be created: " + reasonOf(created));
            return {};
        }
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return unreadBecause("cannot be opened for reading: " + reasonOf(file), error);
    }
    // One byte past the cap tells a file that goes on, and whether the last item is cut.
    const QByteArray head = file.read(static_cast<qint64>(kMaxRecordBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        return unreadBecause("cannot be read: " + reasonOf(file), error);
    }
    std::vector<int> rejected;
    const Record read = parseRecord(
        std::string_view(head.constData(), static_cast<std::size_t>(head.size())), rejected);
    const std::string damage =
        damageOf(static_cast<std::size_t>(head.size()) > kMaxRecordBytes, rejected);
    if (!damage.empty()) {
        error = failure(path_, "is damaged: " + damage);
    }
    return read;
}

bool RecordFile::save(const std::string& bytes, std::string& error) {
    error.clear();
    if (!unread_.empty()) {
        error = failure(path_, "the scores of this run were not saved, since the file could not "
                               "be read at startup (" +
                                   unread_ + ") and is kept as it was");
        return false;
    }
    const QString name = QString::fromStdString(path_);
    const QFileInfo info(name);
    if (const std::string other = somethingElse(info); !other.empty()) {
        error = failure(path_, other);
        return false;
    }
    if (info.exists() && isReadOnly(info)) {
        error = failure(path_, "is read-only and was left unchanged");
        return false;
    }
    struct stat old {};
    const bool replacing = stat(path_.c_str(), &old) == 0;
    QSaveFile file(name);
    // Unbuffered: a short write (full disk, file size limit) then shows in write()'s
    // count; through the buffer it is lost and commit() would rename a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A folder the player may not write in, holding a record they may write (a shared
        // folder): the record is rewritten in place.
        if (replacing && folderRefusesNewFiles(info)) {
            return inPlace(bytes, error);
        }
        error = failure(path_, "cannot be written: " + reasonOf(file));
        return false;
    }
    // The running game's lock on the record moves to the file that takes its place.
    std::optional<LockCarrier> lock;
    if (replacing) {
        keepOwnerAndMode(file.handle(), old);
        lock.emplace(old, file.handle());
    }
    if (!writeAll(file, bytes)) {
        error = failure(path_, "cannot be written: " + reasonOf(file));
        file.cancelWriting(); // the destructor removes the temporary file
        return false;
    }
    if (!file.commit()) {
        // A folder with the sticky bit (mode 1777) lets the player make the temporary file
        // but not put it in the place of a record that another user owns. QSaveFile has
        // removed its temporary file; the record, writable, is rewritten in place. Only a
        // refused rename: a flush or sync that failed (a full disk) keeps the old content.
        if (replacing && file.error() == QFileDevice::RenameError) {
            return inPlace(bytes, error);
        }
        error = failure(path_, "cannot be written: " + reasonOf(file));
        return false;
    }
    if (lock) {
        lock->renamed();
    }
    return true;
}

bool RecordFile::inPlace(const std::string& bytes, std::string& error) const {
    std::string reason;
    if (!rewriteInPlace(path_, bytes, reason)) {
        error = failure(path_, "cannot be written: " + reason);
        return false;
    }
    return true;
}

} // namespace record
