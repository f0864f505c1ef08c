// A label as the dialogs' design has them: opaque, borderless, fixed, text from the top.
#include "dialog_label.h"

namespace ui {

QString crLfToLineBreaks(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

DialogLabel::DialogLabel(QWidget* parent, const QString& name, const QRect& geometry,
                         Qt::Alignment alignment)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(alignment | Qt::AlignTop);
    setWordWrap(true);
    setFrameShape(QFrame::NoFrame);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    setGeometry(geometry);
    setFixedSize(geometry.size());
}

void DialogLabel::setDesignText(const QString& text) {
    setText(crLfToLineBreaks(text));
}

} // namespace ui
