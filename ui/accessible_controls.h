// What a screen reader is told of the window's own controls: the tiles and agari are push
// buttons, named as a player would say them, that it can press as the mouse does; the dialogs'
// signs are named for what they say.
#pragma once

namespace ui {

// Makes Qt's accessibility use these descriptions; once per program is enough, more is harmless.
void installAccessibleControls();

} // namespace ui
