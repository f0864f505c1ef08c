// A compact text form of a Record for expected values and failure messages.
#pragma once

#include "record/record_text.h"

#include <optional>
#include <ostream>
#include <string>

namespace record {

// "pos | slot1 ... slot10 | tileSet", with "_" for an empty value.
inline std::string describe(const Record& r) {
    const auto one = [](std::optional<int> v) { return v ? std::to_string(*v) : "_"; };
    std::string s = one(r.historyPos) + " |";
    for (const auto& slot : r.history) {
        s += " " + one(slot);
    }
    return s + " | " + one(r.tileSet);
}

// GoogleTest prints a Record through this when an assertion fails.
inline void PrintTo(const Record& r, std::ostream* os) {
    *os << describe(r);
}

} // namespace record
