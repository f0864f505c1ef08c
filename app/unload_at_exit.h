// The unload of the window when the program ends without closing it.
#pragma once

#include <QObject>

namespace ui {
class MainWindow;
}
namespace game {
class Form1;
}

namespace app {

// When the X server goes away, Qt's X11 backend ends the program with exit() from inside
// the event loop: the window never closes and nothing on main's stack is destroyed, yet
// the exit handlers run. From one of them this runs the window's unload, as a close
// would: a game in play counts 0 and the record is written. Armed from construction until
// the window has unloaded or this object is destroyed, whichever comes first. One at a
// time.
class UnloadAtExit : public QObject {
    Q_OBJECT

  public:
    UnloadAtExit(ui::MainWindow& window, game::Form1& form);
    ~UnloadAtExit() override;
    UnloadAtExit(const UnloadAtExit&) = delete;
    UnloadAtExit& operator=(const UnloadAtExit&) = delete;

  private:
    static void atExit();

    game::Form1& form_;
};

} // namespace app
