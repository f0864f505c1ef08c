// Measuring text for the labels that the design made too small for the fonts at hand.
#include "text_fit.h"

#include "dialog_label.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace ui {

int widestLine(const QFont& font, const QStringList& lines) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return int(std::ceil(widest));
}

int textHeight(const QFont& font, const QStringList& lines, int width) {
    // The label's own layout, so that the rounding of line heights is the one it will draw.
    DialogLabel probe(nullptr, QString(), QRect(0, 0, width, 1));
    probe.setFont(font);
    probe.setText(lines.join(QLatin1Char('\n')));
    return probe.heightForWidth(width);
}

} // namespace ui
