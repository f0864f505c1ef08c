// Font fallbacks: fontconfig maps neither MS font name, so name the stand-ins here.
#include "fonts.h"

#include <QStringList>

namespace ui {

// Each design name gets its own list of substitutes, tried in order: fixed-pitch faces for the
// monospaced name and proportional faces for the other.
void installFontFallbacks() {
    QFont::insertSubstitutions(kGothic, {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                         QStringLiteral("Noto Sans Mono CJK JP")});
    QFont::insertSubstitutions(kPGothic,
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
}

QFont designFont(const QString& family, double points, bool bold) {
    QFont font;
    // The IPA face is a second family after the design's name, so Qt tries it even where no
    // substitution has been installed.
    font.setFamilies(
        {family, family == kGothic ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic")});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Only the monospaced family gets the fixed-pitch hint, so any other fallback Qt picks keeps
    // even widths.
    if (family == kGothic) {
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

QFont designFont(const game::DesignFont& font) {
    return designFont(font.proportional ? kPGothic : kGothic, font.points, font.bold);
}

} // namespace ui
