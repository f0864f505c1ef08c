// The colours of the pictures: the tile frame, the suits' inks, the back and the icons' 16 colours.
#pragma once

#include <QColor>
#include <array>

namespace artgen {

// Tile frame.
inline const QColor kOutline{0, 0, 0};
inline const QColor kFaceWhite{255, 255, 255};
inline const QColor kFaceDither{255, 251, 255};
inline const QColor kEdgeGrey{165, 162, 165};

// Tile back.
inline const QColor kBackAmber{255, 191, 0};
inline const QColor kBackLight1{255, 200, 32}; // second column from the left edge
inline const QColor kBackLight2{255, 207, 64}; // third column from the left edge
inline const QColor kBackDark1{223, 168, 0};   // third column from the right edge
inline const QColor kBackDark2{191, 143, 0};   // second column from the right edge

// Inks of the faces.
inline const QColor kInk{0, 0, 0};
inline const QColor kRed{214, 0, 0};
inline const QColor kDarkRed{150, 0, 0};
inline const QColor kDarkGrey{60, 62, 70};
inline const QColor kGreen{0, 128, 56};
inline const QColor kLightGreen{40, 184, 96};
inline const QColor kDeepGreen{0, 80, 32};

// The standard 16-colour palette of icons, in index order.
inline const std::array<QColor, 16> kIconPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

} // namespace artgen
