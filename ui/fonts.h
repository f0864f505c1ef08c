// The fonts that the design names, with the Japanese fonts that stand in for them.
#pragma once

#include "game/design.h"

#include <QFont>
#include <QString>

namespace ui {

inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");    // monospaced
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック"); // proportional

// Maps the design's font names to IPA Gothic and friends; call once before any widget exists.
void installFontFallbacks();

// A font of the design: family, size in points, bold.
QFont designFont(const QString& family, double points, bool bold);
// One of the window's fonts, as the game's design gives it.
QFont designFont(const game::DesignFont& font);

} // namespace ui
