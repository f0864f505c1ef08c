// Measuring text for the labels that the design made too small for the fonts at hand.
#pragma once

#include <QFont>
#include <QStringList>

namespace ui {

// Width in whole pixels of the widest of these lines in this font.
int widestLine(const QFont& font, const QStringList& lines);

// Height in pixels that a dialog label of this width and font takes for these lines.
int textHeight(const QFont& font, const QStringList& lines, int width);

} // namespace ui
