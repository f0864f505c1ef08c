// What the four dialogs share: fixed size, a title bar with only a close button, no Esc,
// and the dialog font.
#include "fixed_dialog.h"

#include "placement.h"
#include "ui/fonts.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace ui {

namespace {

constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

FixedDialog::FixedDialog(QWidget* owner, const QString& caption, QSize clientSize)
    : QDialog(owner, kFlags) {
    // The dialog font of a Japanese desktop, rather than whatever this one has: the design's
    // small labels were laid out for it.
    setFont(designFont(kPGothic, 9, false));
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(clientSize);
    setSizeGripEnabled(false);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::showEvent(QShowEvent* event) {
    const bool placed = testAttribute(Qt::WA_Moved);
    QDialog::showEvent(event);
    if (!event->spontaneous() && !placed && parentWidget() != nullptr) {
        centreOverOwner(*this, *parentWidget()->window());
        // Not a place of the caller's: the next showing centres again.
        setAttribute(Qt::WA_Moved, false);
    }
}

} // namespace ui
