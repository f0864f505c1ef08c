// Opens a dialog the way the game does, acts on it once it is up, and never hangs a test.
#include "modal_run.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace dialogs_test {

namespace {

constexpr int kGuardMs = 5000;

QDialog* activeModalDialog() {
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

} // namespace

ModalRun runModal(const std::function<void()>& show, const std::function<void(QDialog&)>& act) {
    ModalRun run;
    // Every timer and connection hangs on the guard, which goes at the return: nothing of this
    // run reaches a later one.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&run] {
        if (QDialog* dialog = activeModalDialog()) {
            run.timedOut = true;
            dialog->done(kLeftOpen);
        }
    });
    QTimer::singleShot(0, &guard, [&] {
        QDialog* dialog = activeModalDialog();
        if (dialog == nullptr) {
            return;
        }
        run.opened = true;
        QObject::connect(dialog, &QDialog::finished, &guard,
                         [&run](int result) { run.result = result; });
        act(*dialog);
        run.closedByAction = !dialog->isVisible();
        if (dialog->isVisible()) {
            dialog->done(kLeftOpen);
        }
    });
    guard.start(kGuardMs);
    show();
    return run;
}

} // namespace dialogs_test
