// The record file the player chose, read as the game reads its own.
#include "web/record_carry.h"

#include "record/record_text.h"

#include <optional>

namespace web {

namespace {

std::string line(const std::optional<int>& value) {
    return (value ? std::to_string(*value) : std::string()) + "\r\n";
}

} // namespace

std::string carriedRecord(std::string_view bytes) {
    const record::Record values = record::parseRecord(bytes);
    std::string lines = line(values.historyPos);
    for (const std::optional<int>& slot : values.history) {
        lines += line(slot);
    }
    lines += line(values.tileSet);
    return lines;
}

} // namespace web
