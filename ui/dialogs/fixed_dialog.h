// What the four dialogs share: fixed size, a title bar with only a close button, no Esc,
// and the dialog font.
#pragma once

#include <QDialog>
#include <QSize>

namespace ui {

class FixedDialog : public QDialog {
    Q_OBJECT

  public:
    // owner: the main window; the dialog stands over it and has no task-bar button of its own.
    FixedDialog(QWidget* owner, const QString& caption, QSize clientSize);

    // A dialog that its caller did not place is centred over its owner at every showing.
    void setVisible(bool visible) override;

  protected:
    // None of the dialogs has a cancel button, so Esc does nothing.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
