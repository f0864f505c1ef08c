// The one Xvfb server of the end-to-end tests, up for the whole test program.
#pragma once

#include <string>

namespace e2e {

// The display of the server (":N"); empty when it could not be started.
const std::string& testDisplay();
// Why it could not be started.
const std::string& testDisplayError();

} // namespace e2e
