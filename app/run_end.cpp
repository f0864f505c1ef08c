// Self-pipe for Unix signals and the exit handler, both ending in the game's one unload.
#include "run_end.h"

#include "game/form1.h"
#include "record/stderr_line.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {

constexpr std::array kCloseSignals = {SIGTERM, SIGINT, SIGHUP};

RunEnd* g_current = nullptr;
// The end the signal handler writes to; a plain int, read in the handler alone.
volatile std::sig_atomic_t g_signalFd = -1;
bool g_exitHandlerRegistered = false;

extern "C" void writeSignalByte(int /*signal*/) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalFd, &byte, 1);
    errno = saved;
}

void setHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kCloseSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

RunEnd::RunEnd(ui::MainWindow& window, game::Form1& form)
    : QObject(nullptr), window_(window), form_(form), previous_(g_current) {
    connect(&window_, &ui::MainWindow::unloading, this, &RunEnd::unload);

    g_current = this;
    if (!g_exitHandlerRegistered) {
        g_exitHandlerRegistered = std::atexit(&RunEnd::atExit) == 0;
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipe_.data()) != 0) {
        pipe_ = {-1, -1};
        record::sayOnStderr("cannot watch for close requests from the session");
        return;
    }
    notifier_ = new QSocketNotifier(pipe_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &RunEnd::onSignal);
    g_signalFd = pipe_[0];
    setHandlers(writeSignalByte);
}

RunEnd::~RunEnd() {
    g_current = previous_;
    if (previous_ != nullptr && previous_->pipe_[0] >= 0) {
        g_signalFd = previous_->pipe_[0];
    } else {
        setHandlers(SIG_DFL);
        g_signalFd = -1;
    }
    delete notifier_;
    for (int& fd : pipe_) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

void RunEnd::unload() {
    form_.Form_Unload();
}

void RunEnd::onSignal() {
    char byte = 0;
    [[maybe_unused]] const ssize_t n = ::read(pipe_[1], &byte, 1);
    // A dialog open over the window is closed first, as its close button would; the
    // game flow that waits on it goes on, and the window's closing then unloads the game.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(top) != nullptr && top->isVisible()) {
            top->close();
        }
    }
    window_.close();
}

void RunEnd::atExit() {
    if (RunEnd* current = g_current) {
        g_current = nullptr;
        current->unload();
    }
}

} // namespace app
