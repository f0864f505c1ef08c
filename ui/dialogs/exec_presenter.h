// The presenter of the running game: a real modal loop.
#pragma once

#include "dialog_presenter.h"

namespace ui {

class ExecPresenter final : public DialogPresenter {
  public:
    void showModal(QDialog& dialog) override;
};

} // namespace ui
