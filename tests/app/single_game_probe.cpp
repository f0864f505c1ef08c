// A stand-in for the game around app::SingleGame, so that tests can start it many times over
// in real processes without a display:
//
//     single_game_probe RUNTIME_DIR RECORD [START_AT]
//
// RUNTIME_DIR may be empty (none to be had). START_AT, milliseconds since the epoch, makes
// several probes claim at the same instant. A probe that runs the game prints "running", then
// "forward" for each request to come forward, and ends when its stdin closes; one that hands
// over ends with the exit code the game would. Each "s" on its stdin makes a running probe save
// the record as the game does at the end of a game (a new file renamed into its place where
// the folder allows), then print "saved".
#include "app/single_game.h"
#include "record/record_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QThread>
#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: single_game_probe RUNTIME_DIR RECORD [START_AT]" << std::endl;
        return 2;
    }
    if (argc > 3) {
        const qint64 at = QByteArray(argv[3]).toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < at) {
            QThread::usleep(200);
        }
    }
    app::SingleGame single(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[1]));
    if (!single.claim()) {
        return single.exitCode();
    }
    std::cout << "running" << std::endl;
    QObject::connect(&single, &app::SingleGame::forwardRequested,
                     [] { std::cout << "forward" << std::endl; });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    record::RecordFile record(argv[2]);
    std::string error;
    record.load(error);
    QObject::connect(&input, &QSocketNotifier::activated, [&input, &record, &error] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        } else if (byte == 's') {
            const bool saved =
                record.save(record::formatRecord(1, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0), error);
            std::cout << (saved ? "saved" : error) << std::endl;
        }
    });
    return QCoreApplication::exec();
}
