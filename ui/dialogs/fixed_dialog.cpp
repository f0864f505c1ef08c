// What the four dialogs share: fixed size, a title bar with only a close button, no Esc,
// and the dialog font.
#include "fixed_dialog.h"

#include "placement.h"
#include "ui/fonts.h"

#include <QIcon>
#include <QKeyEvent>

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
    // A dialog's title bar shows no icon. An empty icon of its own, since a window without one
    // takes its owner's: the bulb would go to the window manager with the dialog.
    setWindowIcon(QIcon());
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

void FixedDialog::setVisible(bool visible) {
    // Centred before the dialog reaches the window system: a window placed before it exists is
    // placed by its outer frame, as the centring reckons; once it exists, a move places the
    // inside of a frame the window manager has not put round it yet.
    const bool centre =
        visible && !isVisible() && !testAttribute(Qt::WA_Moved) && parentWidget() != nullptr;
    if (centre) {
        centreOverOwner(*this, *parentWidget()->window());
    }
    QDialog::setVisible(visible);
    if (centre) {
        // Not a place of the caller's: the next showing centres again.
        setAttribute(Qt::WA_Moved, false);
    }
}

} // namespace ui
