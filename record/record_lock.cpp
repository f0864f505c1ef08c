// The advisory lock on the record file: taken at startup, carried over by each save.
#include "record_lock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace record {
namespace {

// The locks of this process, newest first. A plain pointer: nothing to destroy at exit,
// when a save may still run from an exit handler.
RecordLock* gHeld = nullptr;

// A file removed or put in the record's place between two steps makes another try; a link
// that leads nowhere (it cannot be made through with O_EXCL) ends the tries.
constexpr int kTries = 8;

// The record opened for locking, without changing it: for reading and writing where the
// player may, else for either. A pipe in its place is opened without waiting for a writer.
int openRecord(const char* path) {
    constexpr int kFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = open(path, O_RDWR | kFlags);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        fd = open(path, O_RDONLY | kFlags);
        if (fd < 0 && errno == EACCES) {
            fd = open(path, O_WRONLY | kFlags);
        }
    }
    return fd;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

RecordLock::RecordLock(std::string path) : path_(std::move(path)) {}

RecordLock::~RecordLock() {
    if (fd_ < 0) {
        return;
    }
    for (RecordLock** link = &gHeld; *link != nullptr; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            break;
        }
    }
    close(fd_);
}

RecordLock::Outcome RecordLock::tryLock() {
    if (fd_ >= 0) {
        return Outcome::Held;
    }
    for (int attempt = 0; attempt < kTries; ++attempt) {
        int fd = openRecord(path_.c_str());
        if (fd < 0 && errno == ENOENT) {
            // The same mode as load() gives a record it makes: 0666 less the umask.
            fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd < 0 && errno == EEXIST) {
                continue;
            }
        }
        if (fd < 0) {
            return Outcome::NoFile;
        }
        struct stat opened {};
        if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            close(fd);
            return Outcome::NoFile;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(fd);
            if (error == EWOULDBLOCK) {
                busyDevice_ = opened.st_dev;
                busyInode_ = opened.st_ino;
                return Outcome::Busy;
            }
            if (error == EINTR) {
                continue;
            }
            return Outcome::NoLocks;
        }
        // The game that held the record may have saved meanwhile, putting a new file in its
        // place: a lock on the file it replaced holds nothing.
        struct stat named {};
        if (stat(path_.c_str(), &named) != 0 || !sameFile(named, opened)) {
            close(fd);
            continue;
        }
        fd_ = fd;
        next_ = gHeld;
        gHeld = this;
        return Outcome::Held;
    }
    return Outcome::NoFile;
}

long RecordLock::holder() const {
    // Lines such as "3: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has
    // "->" after the number.
    FILE* locks = std::fopen("/proc/locks", "re");
    if (locks == nullptr) {
        return 0;
    }
    long found = 0;
    char line[256];
    while (found == 0 && std::fgets(line, sizeof line, locks) != nullptr) {
        char kind[16] = {};
        long pid = 0;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long inode = 0;
        if (std::sscanf(line, "%*d: %15s %*s %*s %ld %x:%x:%lu", kind, &pid, &major, &minor,
                        &inode) == 5 &&
            std::string_view(kind) == "FLOCK" && inode == busyInode_ &&
            makedev(major, minor) == busyDevice_) {
            found = pid;
        }
    }
    std::fclose(locks);
    return found;
}

LockCarrier::LockCarrier(const struct stat& replaced, int replacement) {
    for (RecordLock* lock = gHeld; lock != nullptr; lock = lock->next_) {
        struct stat held {};
        if (fstat(lock->fd_, &held) == 0 && sameFile(held, replaced)) {
            holder_ = lock;
            break;
        }
    }
    if (holder_ == nullptr) {
        return;
    }
    // A descriptor of its own: the lock outlives the one the save closes.
    fd_ = fcntl(replacement, F_DUPFD_CLOEXEC, 0);
    if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

LockCarrier::~LockCarrier() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

void LockCarrier::renamed() {
    if (holder_ == nullptr || fd_ < 0) {
        return;
    }
    close(holder_->fd_);
    holder_->fd_ = std::exchange(fd_, -1);
}

} // namespace record
