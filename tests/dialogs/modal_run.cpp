// Runs a dialog's real modal loop, acts on it once it is up, and never hangs a test.
#include "modal_run.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace dialogs_test {

namespace {

constexpr int kGuardMs = 5000;

} // namespace

ModalRun runModal(QDialog& dialog, const std::function<void(QDialog&)>& act) {
    ModalRun run;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        run.timedOut = true;
        dialog.done(kLeftOpen);
    });
    QTimer::singleShot(0, &dialog, [&] {
        run.wasActiveModal = QApplication::activeModalWidget() == &dialog;
        act(dialog);
        run.closedByAction = !dialog.isVisible();
        if (dialog.isVisible()) {
            dialog.done(kLeftOpen);
        }
    });
    guard.start(kGuardMs);
    run.result = dialog.exec();
    return run;
}

} // namespace dialogs_test
