// The window's signals, each to its handler of the game.
#include "connect_game.h"

#include "game/form1.h"
#include "ui/main_window.h"

namespace app {

void connectGame(ui::MainWindow& window, game::Form1& form) {
    using ui::MainWindow;
    // The lambdas capture this pointer rather than the reference, so every call reaches the same
    // Form1; with the window as each connection's context, the connections are dropped when the
    // window is destroyed.
    game::Form1* f = &form;
    QObject::connect(&window, &MainWindow::agariMouseDown, &window, [f] { f->agari_MouseDown(); });
    // The tile's index from the signal is passed on unchanged, here and for the double click
    // below.
    QObject::connect(&window, &MainWindow::tileMouseDown, &window,
                     [f](int index) { f->Te_MouseDown(index); });
    QObject::connect(&window, &MainWindow::tileDoubleClick, &window,
                     [f](int index) { f->Te_DblClick(index); });
    QObject::connect(&window, &MainWindow::timerTick, &window, [f] { f->Timer1_Timer(); });
    QObject::connect(&window, &MainWindow::restartChosen, &window, [f] { f->mnuRet_Click(); });
    QObject::connect(&window, &MainWindow::scoresChosen, &window, [f] { f->mnuSco_Click(); });
    QObject::connect(&window, &MainWindow::versionChosen, &window, [f] { f->mnuVer_Click(); });
}

} // namespace app
