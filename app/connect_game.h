// The one place where the desktop window's events reach the game.
#pragma once

namespace game {
class Form1;
}
namespace ui {
class MainWindow;
}

namespace app {

// Each press, choice and tick of the window calls its handler of `form`, which must outlive
// the window's events. The window's closing goes to app::RunEnd.
void connectGame(ui::MainWindow& window, game::Form1& form);

} // namespace app
