// Opens a dialog the way the game does, acts on it once it is up, and never hangs a test.
#pragma once

#include <functional>

class QDialog;

namespace dialogs_test {

struct ModalRun {
    bool opened = false;         // a dialog became the application's active modal widget
    bool closedByAction = false; // the action alone closed it
    bool timedOut = false;       // the guard had to end the loop
    int result = 0;              // what the dialog finished with
};

// The result a dialog finishes with when the test had to close it because the action left it
// open.
inline constexpr int kLeftOpen = -7;

// Calls show, which builds a dialog and runs its modal loop; once the dialog is the active modal
// widget, calls act on it, then closes it with kLeftOpen if act did not. A guard timer ends a
// loop that never gets that far.
ModalRun runModal(const std::function<void()>& show, const std::function<void(QDialog&)>& act);

} // namespace dialogs_test
