// score: the table of the last ten scores, newest first, and their total.
#pragma once

#include "fixed_dialog.h"
#include "logic/counts.h"

#include <array>

namespace ui {

class DialogLabel;

class ScoreDialog : public FixedDialog {
    Q_OBJECT

  public:
    // Both columns filled: the row labels and the ten scores, newest first, with their total.
    ScoreDialog(QWidget* owner, const std::array<int, logic::kHistorySize>& scoreRows,
                int historyTotal);

  private:
    // The designed columns are too narrow for their font; widen them to what the text needs.
    void fitColumns();

    DialogLabel* title_;
    DialogLabel* labels_;
    DialogLabel* values_;
};

} // namespace ui
