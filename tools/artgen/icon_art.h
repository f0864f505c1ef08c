// The three icons: the light bulb of the window, the warning sign and the information sign.
#pragma once

#include <QImage>
#include <QString>

namespace artgen {

enum class Icon { Bulb, Warning, Info };

// File stem: "bulb", "warning", "info".
QString iconName(Icon icon);

enum class IconStyle {
    Palette,   // the 16 icon colours only, hard edges: for the 16-colour icon file
    TrueColour // antialiased: for the PNG pictures
};

// The icon drawn at size x size pixels on a transparent ground.
QImage drawIcon(Icon icon, int size, IconStyle style);

} // namespace artgen
