// The desktop's record store: the file of the working directory, with its reasons told on
// standard error.
#pragma once

#include "record/record_file.h"
#include "record/record_store.h"

#include <string>

namespace record {

class FileStore final : public RecordStore {
  public:
    explicit FileStore(std::string path);

    // RecordFile::load, and its reason on standard error when there is one.
    Record load() override;
    // RecordFile::save. A save that fails as the one before it did is not told again: the
    // player already has that line.
    void save(const std::string& bytes) override;

  private:
    RecordFile file_;
    // The line of the last save that failed; empty after one that succeeded.
    std::string lastSaveError_;
};

} // namespace record
