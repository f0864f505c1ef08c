// The one way the game shows a modal dialog; tests put a recorder in its place.
#pragma once

class QDialog;

namespace ui {

class DialogPresenter {
  public:
    virtual ~DialogPresenter() = default;

    // Shows the dialog modally over its owner and returns once it has been closed.
    virtual void showModal(QDialog& dialog) = 0;
};

} // namespace ui
