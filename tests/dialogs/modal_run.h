// Runs a dialog's real modal loop, acts on it once it is up, and never hangs a test.
#pragma once

#include <functional>

class QDialog;

namespace dialogs_test {

struct ModalRun {
    bool wasActiveModal = false; // the dialog was the application's active modal widget
    bool closedByAction = false; // the action alone closed it
    bool timedOut = false;       // the guard had to end the loop
    int result = 0;              // what exec() returned
};

// The result that exec() gives when the test had to close a dialog the action left open.
inline constexpr int kLeftOpen = -7;

// Calls exec() on the dialog; once it runs, calls act, then closes the dialog itself with
// kLeftOpen if act did not. A guard timer ends a loop that never gets that far.
ModalRun runModal(QDialog& dialog, const std::function<void(QDialog&)>& act);

} // namespace dialogs_test
