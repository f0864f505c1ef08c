// A label as the dialogs' design has them: opaque, borderless, fixed, text from the top.
#pragma once

#include <QLabel>
#include <QRect>

namespace ui {

// The design's line break is CR LF; the label breaks a line at each one.
QString crLfToLineBreaks(const QString& text);

class DialogLabel : public QLabel {
  public:
    // alignment: left or right; the text always starts at the top.
    DialogLabel(QWidget* parent, const QString& name, const QRect& geometry,
                Qt::Alignment alignment = Qt::AlignLeft);

    // Shows text with its CR LF pairs as line breaks; long lines wrap at a word break and what
    // does not fit is cut off.
    void setDesignText(const QString& text);
};

} // namespace ui
