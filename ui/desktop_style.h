// The desktop's own style for the whole game, with one piece of its start-up work left until it
// is needed: the icon of the menu bar's overflow button. Asking a style for that icon reads it
// through an image reader that, to learn the file's format, loads every image format plugin on
// the system; the button only shows on a menu bar too narrow for its menus, which the game's
// never is.
#pragma once

#include <QString>

namespace ui {

// Makes the desktop's style (or the one a -style option names) the game's; call once, after the
// application object and before the first widget.
void installDesktopStyle();

// The name of the style that the game's is made from, for a style of its own over the same.
QString desktopStyleName();

} // namespace ui
