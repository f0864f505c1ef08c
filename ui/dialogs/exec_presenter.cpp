// The presenter of the running game: a real modal loop.
#include "exec_presenter.h"

#include <QDialog>

namespace ui {

void ExecPresenter::showModal(QDialog& dialog) {
    dialog.exec();
}

} // namespace ui
