// The page's side of the front end's calls, for native tests: each call is recorded, as the
// page's script would receive it.
#pragma once

#include <string>
#include <vector>

namespace webtest {

struct PageCalls {
    std::vector<std::string> dialogs;   // "game over: <message>", "clear: <caption>|<message>", ...
    std::vector<std::string> saves;     // the record texts handed to the store
    std::vector<std::string> tiles{14}; // what each slot shows: "back" or "<value>/<set>"
    std::string agariCaption;
    bool agariDeclares = false;
    bool timerOn = false;
    int beeps = 0;
};

// What the page has been told since the last reset().
PageCalls& pageCalls();
void reset();

} // namespace webtest
