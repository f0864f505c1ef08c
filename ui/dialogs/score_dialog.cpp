// score: the table of the last ten scores, newest first, and their total.
#include "score_dialog.h"

#include "dialog_label.h"
#include "game/design.h"
#include "logic/counts.h"
#include "score_texts.h"
#include "text_fit.h"
#include "ui/colour_word.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <algorithm>

namespace ui {

namespace {

const QSize kDesignClient(twipsToPixels(1575), twipsToPixels(3630));

// The widest value a row can hold: the total of ten games, each scoring at most the length of
// a game.
const QString kHighestTotal = QString::number(logic::kHistorySize * logic::kGameSeconds);

// The least gap between the value column and the dialog's right edge, as at the title.
constexpr int kRightMargin = 5;

QStringList widestValues() {
    QStringList values;
    for (char digit = '0'; digit <= '9'; ++digit) {
        values << QString(kHighestTotal.size(), QChar(digit));
    }
    return values;
}

} // namespace

ScoreDialog::ScoreDialog(QWidget* owner, const std::array<int, logic::kHistorySize>& scoreRows,
                         int historyTotal)
    : FixedDialog(owner, QString::fromUtf8(game::kScoreTableCaption), kDesignClient),
      title_(new DialogLabel(this, QStringLiteral("Label3"), twipsRect(200, 270, 1300, 375))),
      labels_(new DialogLabel(this, QStringLiteral("Label1"), twipsRect(240, 720, 615, 2895))),
      values_(new DialogLabel(this, QStringLiteral("Label2"), twipsRect(825, 720, 525, 2895),
                              Qt::AlignRight)) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toColor(kTeal));
    colours.setColor(QPalette::WindowText, toColor(kCyan));
    setPalette(colours);
    setAutoFillBackground(true);

    title_->setFont(designFont(kPGothic, 11.25, true));
    title_->setDesignText(QString::fromUtf8(game::kScoreTableTitle));
    const QFont columns = designFont(kGothic, 12, false);
    labels_->setFont(columns);
    labels_->setDesignText(scoreLabelsText());
    values_->setFont(columns);
    values_->setDesignText(scoreValuesText(scoreRows, historyTotal));
    fitColumns();
}

void ScoreDialog::fitColumns() {
    const QFont& font = labels_->font();
    const QStringList rowLabels = scoreLabelLines();

    QRect title = title_->geometry();
    title.setWidth(std::max(title.width(), widestLine(title_->font(), {title_->text()})));

    // The row labels and the values stand side by side without overlapping, so neither
    // opaque label covers the other's text.
    QRect labels = labels_->geometry();
    labels.setWidth(std::max(labels.width(), widestLine(font, rowLabels)));
    QRect values = values_->geometry();
    values.moveLeft(std::max(values.left(), labels.right() + 1));
    values.setWidth(std::max(values.width(), widestLine(font, widestValues())));

    const int height = std::max(
        {labels.height(), textHeight(font, rowLabels, labels.width()),
         textHeight(font, QStringList(logic::kHistorySize + 1, kHighestTotal), values.width())});
    labels.setHeight(height);
    values.setHeight(height);

    for (auto [label, rect] :
         {std::pair{title_, title}, std::pair{labels_, labels}, std::pair{values_, values}}) {
        label->setFixedSize(rect.size());
        label->setGeometry(rect);
    }

    const QSize client(std::max(kDesignClient.width(), values.right() + 1 + kRightMargin),
                       std::max(kDesignClient.height(), labels.bottom() + 2));
    setFixedSize(client);
}

} // namespace ui
