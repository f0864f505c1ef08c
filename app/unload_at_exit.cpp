// One exit handler for the whole run, armed by the window that has not unloaded yet.
#include "unload_at_exit.h"

#include "game/form1.h"
#include "ui/main_window.h"

#include <cstdlib>

namespace app {

namespace {
UnloadAtExit* g_armed = nullptr;
bool g_registered = false;
} // namespace

UnloadAtExit::UnloadAtExit(ui::MainWindow& window, game::Form1& form)
    : QObject(nullptr), form_(form) {
    g_armed = this;
    if (!g_registered) {
        g_registered = std::atexit(&UnloadAtExit::atExit) == 0;
    }
    // A window that has unloaded has saved: nothing is left for the exit handler.
    connect(&window, &ui::MainWindow::unloading, this, [this] {
        if (g_armed == this) {
            g_armed = nullptr;
        }
    });
}

UnloadAtExit::~UnloadAtExit() {
    if (g_armed == this) {
        g_armed = nullptr;
    }
}

void UnloadAtExit::atExit() {
    if (UnloadAtExit* armed = g_armed) {
        g_armed = nullptr;
        armed->form_.Form_Unload();
    }
}

} // namespace app
