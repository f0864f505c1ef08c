// Where the record is kept between runs: the front end's business. The game reads it once at
// startup and hands over its twelve lines at each ending and at the unload.
#pragma once

#include "record/record_text.h"

#include <string>

namespace record {

// The record's name: the desktop's file in the working directory, and the name the record goes
// by wherever another front end keeps it.
inline constexpr const char* kRecordFileName = "rok.ema";

class RecordStore {
  public:
    virtual ~RecordStore() = default;

    // The record as kept, read with parseRecord(); an empty Record when there is none yet or
    // it could not be read. Called once, by Form_Load.
    virtual Record load() = 0;
    // Keeps `bytes`, the twelve lines of formatRecord(), in place of what was kept. A store
    // that cannot keep them says so the front end's way; the game goes on either way.
    virtual void save(const std::string& bytes) = 0;
};

} // namespace record
