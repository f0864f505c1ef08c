// The yardstick of the window benchmark: the least Qt Widgets program of the game's kind, a fixed
// main window titled Quorvane with the same menu bar and a 491 x 165 dark green client area, and
// nothing else: no pictures, no game, no record file.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorvane"));

    auto* board = new QWidget(&window);
    board->setFixedSize(491, 165);
    board->setAutoFillBackground(true);
    QPalette back = board->palette();
    back.setColor(QPalette::Window, QColor(0, 128, 0));
    board->setPalette(back);
    window.setCentralWidget(board);

    QMenu* game = window.menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
    game->addAction(QStringLiteral("配牌に戻す(&R)"));
    game->addAction(QStringLiteral("成績表(&S)"));
    game->addSeparator();
    game->addAction(QStringLiteral("Quorvaneの終了(&X)"));
    window.menuBar()->addAction(QStringLiteral("バージョン情報(&A)"));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    window.show();
    window.activateWindow();
    return QApplication::exec();
}
