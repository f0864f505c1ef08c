// Bringing the running game to the front when the player starts it again.
#pragma once

class QWidget;

namespace app {

// Shows the game's window again if it was minimized and raises and activates what the player
// would be working in: the modal dialog open over the game, else the main window. Whether the
// desktop lets it take the focus is the desktop's choice.
void bringForward(QWidget& window);

} // namespace app
