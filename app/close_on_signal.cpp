// Self-pipe for Unix signals: the handler only writes a byte; the event loop does the rest.
#include "close_on_signal.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {

std::array<int, 2> g_pipe{-1, -1};

extern "C" void writeSignalByte(int /*signal*/) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
    errno = saved;
}

} // namespace

CloseOnSignal::CloseOnSignal(QWidget& window) : QObject(&window), window_(window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe.data()) != 0) {
        std::cerr << "quorvane: cannot watch for close requests from the session" << std::endl;
        return;
    }
    notifier_ = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignal::onSignal);

    struct sigaction action {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}

CloseOnSignal::~CloseOnSignal() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}

void CloseOnSignal::onSignal() {
    char byte = 0;
    [[maybe_unused]] const ssize_t n = ::read(g_pipe[1], &byte, 1);
    // A dialog open over the window is closed first, as its close button would; the
    // game flow that waits on it goes on, and the window's closing then saves the record.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(top) != nullptr && top->isVisible()) {
            top->close();
        }
    }
    window_.close();
}

} // namespace app
