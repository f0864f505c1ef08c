// The record file as the game's store.
#include "file_store.h"

#include "stderr_line.h"

#include <utility>

namespace record {

FileStore::FileStore(std::string path) : file_(std::move(path)) {}

Record FileStore::load() {
    std::string error;
    Record read = file_.load(error);
    // An empty error means the file was read without damage.
    if (!error.empty()) {
        sayOnStderr(error);
    }
    return read;
}

void FileStore::save(const std::string& bytes) {
    std::string error;
    if (!file_.save(bytes, error) && error != lastSaveError_) {
        sayOnStderr(error);
    }
    // RecordFile::save empties the error on success, so a failure after a success is told even if
    // its line matches an earlier one.
    lastSaveError_ = error;
}

} // namespace record
