// Quorvane: starts the application, the window and the game.
#include "app/bring_forward.h"
#include "app/connect_game.h"
#include "app/display_check.h"
#include "app/platform_choice.h"
#include "app/run_end.h"
#include "app/single_game.h"
#include "game/design.h"
#include "game/form1.h"
#include "logic/random_source.h"
#include "record/file_store.h"
#include "record/record_store.h"
#include "ui/desktop_style.h"
#include "ui/dialogs/exec_presenter.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    app::applyPreferredPlatform();
    // Without a display Qt would abort with a core dump; the player gets one line instead, and
    // nothing of the record has been touched yet.
    if (!app::displayNamedForQt(argc, argv) && !app::displayReachable()) {
        std::fprintf(stderr, "%s\n", app::kNoDisplayMessage);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(game::kGameName));
    QApplication::setApplicationVersion(QString::fromUtf8(game::projectVersion()));
    // The menu entry's id, so that desktops give the window the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    ui::installDesktopStyle();
    ui::installFontFallbacks();
    // Before the record is read: a second start in this folder hands over and ends here.
    app::SingleGame singleGame(QString::fromUtf8(record::kRecordFileName));
    if (!singleGame.claim()) {
        return singleGame.exitCode();
    }

    logic::SeededRandom random(logic::seedFromClock());

    ui::MainWindow window;
    ui::ExecPresenter presenter(window);
    record::FileStore store(record::kRecordFileName);
    game::Services services;
    services.random = &random;
    services.presenter = &presenter;
    services.record = &store;
    services.beep = [] { QApplication::beep(); };
    game::Form1 form(window, services);
    app::connectGame(window, form);
    app::RunEnd runEnd(window, form);
    QObject::connect(&singleGame, &app::SingleGame::forwardRequested, &window,
                     [&window] { app::bringForward(window); });

    form.Form_Load();
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
