// score: the table of the last ten scores, newest first, and their total.
#pragma once

#include "fixed_dialog.h"
#include "score_texts.h"

#include <array>

namespace ui {

class DialogLabel;

class ScoreDialog : public FixedDialog {
    Q_OBJECT

  public:
    explicit ScoreDialog(QWidget* owner);

    // Fills both columns: the row labels and the ten scores with their total.
    void setRows(const std::array<int, kScoreRows>& scoreRows, int historyTotal);

    // The texts as set, with CR LF line breaks.
    const QString& labelsText() const { return labelsText_; }
    const QString& valuesText() const { return valuesText_; }

  private:
    // The designed columns are too narrow for their font; widen them to what the text needs.
    void fitColumns();

    DialogLabel* title_;
    DialogLabel* labels_;
    DialogLabel* values_;
    QString labelsText_;
    QString valuesText_;
};

} // namespace ui
