// The page's side of the front end's calls, for native tests: each call is recorded, as the
// page's script would receive it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace webtest {

struct PageCalls {
    std::vector<std::string> dialogs;   // "game over: <message>", "clear: <caption>|<message>", ...
    std::vector<std::string> saves;     // the record texts handed to the store
    std::vector<std::string> tiles{14}; // what each slot shows: "<picture>/<name>"
    std::string label1;                 // the seconds left
    std::string agariCaption;
    std::string agariName; // what the button is named by, for what it does
    bool timerOn = false;
    int beeps = 0;
    double nowMs = 0;                  // the page's monotonic clock, as the test sets it
    int focus = -2;                    // where the keys last moved the focus: a slot, -1 for agari
    std::optional<std::string> stored; // what the browser keeps, if anything
    std::vector<std::string> keys;     // the storage keys the record was read or saved under
    // The last text, attribute ("<id> <attribute>"), menu item or size ("size") set on the page.
    std::map<std::string, std::string> design;
};

// What the page has been told since the last reset().
PageCalls& pageCalls();
void reset();

} // namespace webtest
