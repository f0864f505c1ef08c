// The record file on disk: made sure of and read at startup, rewritten at unload.
#pragma once

#include "record_text.h"

#include <string>

namespace record {

// Makes sure the file exists (creates it empty when missing, changes nothing in one that
// exists), then reads at most kMaxRecordBytes of it. On any failure returns what could be
// read (or an empty Record) and fills `error` with one line naming the file and the
// reason; `error` is emptied when all went well.
Record loadRecordFile(const std::string& path, std::string& error);

// Replaces the file's content with `bytes` without ever leaving it torn: a temporary file
// in the same directory is written, flushed and renamed over the target. A failed save
// leaves the previous content byte for byte and no temporary file behind. A target whose
// owner may not write it (made read-only on purpose) is left alone and reported, even to
// a process that could override the mode. Returns false and fills `error` with one line
// naming the file and the reason; `error` is emptied on success.
bool saveRecordFile(const std::string& path, const std::string& bytes, std::string& error);

} // namespace record
