// The end of a run, however it comes: the window closed, a close request from the session
// (SIGTERM, SIGINT, SIGHUP), or exit() from inside the event loop when the display goes away.
// All of them end in the game's one unload.
#pragma once

#include <QObject>
#include <array>

class QSocketNotifier;

namespace game {
class Form1;
}
namespace ui {
class MainWindow;
}

namespace app {

class RunEnd : public QObject {
    Q_OBJECT

  public:
    // From here on: the window's closing unloads the game; a signal closes any open dialog
    // and then the window, through a socket pair that the handler writes one byte to; and an
    // exit() unloads the game from an exit handler, since Qt's X11 backend ends the program
    // that way, with nothing on main's stack destroyed. One at a time: a later one takes
    // over until it is destroyed.
    RunEnd(ui::MainWindow& window, game::Form1& form);
    // The handlers back to their defaults, the socket pair closed, the exit handler disarmed.
    ~RunEnd() override;
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

  private:
    // The one way the run ends for the game: Form1::Form_Unload, which saves once.
    void unload();
    void onSignal();
    static void atExit();

    ui::MainWindow& window_;
    game::Form1& form_;
    std::array<int, 2> pipe_{-1, -1}; // [0] written by the handler, [1] read here
    QSocketNotifier* notifier_ = nullptr;
    RunEnd* previous_ = nullptr;
};

} // namespace app
