// The record file on disk: made sure of and read at startup, rewritten at unload.
#pragma once

#include "record_text.h"

#include <string>

namespace record {

// The record file of one run, read once at startup and rewritten once at unload. A file
// that exists but could not be read holds scores this run never saw: it is never
// overwritten.
class RecordFile {
  public:
    explicit RecordFile(std::string path);

    // Makes sure the file exists (creates it empty when missing, changes nothing in one
    // that exists), then reads its head of kMaxRecordBytes. Gives the values read, or an
    // empty Record when the file could not be created, opened or read, and fills `error`
    // with one line naming the file and the reason; `error` is emptied when all went well.
    // A damaged file (values the game never writes, more than kMaxRecordBytes) gives the
    // values that are sound and is reported too.
    Record load(std::string& error);

    // Replaces the file's content with `bytes` without ever leaving it torn: a temporary
    // file in the same directory is written, flushed and renamed over the target, with the
    // target's owner, group and mode where this process may give them. Where the target
    // cannot be replaced but is writable (no temporary file can be made in a folder the
    // player may not write in; a folder with the sticky bit refuses to replace another
    // user's file), the target is rewritten in place, never shorter than the new content
    // before that is on the disk. A failed save leaves the previous content byte for byte
    // and no temporary file behind. A RecordLock of this process on the target stays on
    // whatever file holds the record afterwards. A target whose owner may not write it (made
    // read-only on purpose) is left alone and reported, even to a process that could override the
    // mode; so is one that exists but that load() could not read. Returns false and fills `error`
    // with one line naming the file and the reason; `error` is emptied on success.
    bool save(const std::string& bytes, std::string& error);

  private:
    Record unreadBecause(const std::string& reason, std::string& error);
    bool inPlace(const std::string& bytes, std::string& error) const;

    std::string path_;
    // Why load() could not read the file that exists; empty when it could, or when the
    // file was missing.
    std::string unread_;
};

} // namespace record
