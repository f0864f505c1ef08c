// The record carried in and out of the browser edition as a file: the core's reader over a
// file the player chose, before the page takes it as the record.
#pragma once

#include <string>
#include <string_view>

namespace web {

// The chosen file's bytes read as the game reads its record file at startup, written back as
// twelve lines, each the value that was read or empty: the same record to the reader, in the
// form the game writes.
std::string carriedRecord(std::string_view bytes);

} // namespace web
