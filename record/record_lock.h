// The advisory lock that a running game holds on its record file.
#pragma once

#include <string>
#include <sys/stat.h>

namespace record {

// Holds the record file of the running game locked (flock) for as long as it lives. The lock
// is the kernel's, on the file itself: every start that reaches the file sees it, whatever its
// user or environment, and it goes with the process however that ends. A save that puts a new
// file in the record's place carries the lock over to it (see LockCarrier).
class RecordLock {
  public:
    enum class Outcome {
        Held,    // this process holds the record now
        Busy,    // another game holds it
        NoLocks, // the file system gives no locks: nothing keeps a second game out
        NoFile,  // no file to lock: it cannot be opened or made (load() says why)
    };

    explicit RecordLock(std::string path);
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    // One try, without waiting. A missing record is made, empty, as load() would make it
    // (O_EXCL, the same mode): it holds no scores, and that file is then the one locked.
    Outcome tryLock();
    bool held() const { return fd_ >= 0; }
    // The process that holds the record, as the kernel lists it, after a Busy try; 0 when
    // it cannot be named (another machine, another process namespace).
    long holder() const;

  private:
    friend class LockCarrier;

    std::string path_;
    int fd_ = -1;
    dev_t busyDevice_ = 0;
    ino_t busyInode_ = 0;
    // The locks this process holds, so that a save finds the one of its file.
    RecordLock* next_ = nullptr;
};

// Carries this process's lock on a record across a save that renames a new file into its
// place: the new file is locked before the rename, and the lock of the old one, then nameless,
// is let go after it. Nothing is done for a record this process does not hold.
class LockCarrier {
  public:
    // `replaced`: the record as it was before the save; `replacement`: the new file's
    // descriptor, still open.
    LockCarrier(const struct stat& replaced, int replacement);
    ~LockCarrier();
    LockCarrier(const LockCarrier&) = delete;
    LockCarrier& operator=(const LockCarrier&) = delete;

    // The new file is in the record's place: the lock is now that file's.
    void renamed();

  private:
    RecordLock* holder_ = nullptr;
    int fd_ = -1;
};

} // namespace record
