// Xvfb picks a free display itself and writes its number to the pipe given as -displayfd.
#include "xvfb_server.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <unistd.h>

namespace xsession {

namespace {

// With O_CLOEXEC, neither end leaks into programs started later. The write end reaches Xvfb as
// extraFd, matching `-displayfd 3`.
struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() {
        if (pipe2(fds, O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        }
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    // Setting the descriptor to -1 marks that end as closed, so a second call or the destructor
    // does not close it again.
    void closeEnd(int end) {
        if (fds[end] >= 0) {
            close(fds[end]);
            fds[end] = -1;
        }
    }
};

} // namespace

XvfbServer::XvfbServer(int width, int height, std::chrono::milliseconds timeout) {
    Pipe pipe;
    ChildOptions options;
    options.argv = {
        "Xvfb",      "-displayfd", "3",
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp",        "-noreset"};
    options.extraFd = pipe.fds[1];
    process_ = std::make_unique<ChildProcess>(options);
    // Closing the parent's copy of the write end lets read return 0 once Xvfb exits, which is the
    // case the `n <= 0` branch handles.
    pipe.closeEnd(1);

    const auto deadline = ChildProcess::Clock::now() + timeout;
    std::string number;
    // The number may arrive in pieces: "1" and then "2\n" make ":12".
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - ChildProcess::Clock::now());
        pollfd p{pipe.fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) {
            throw std::runtime_error("Xvfb did not report a display in time");
        }
        char buffer[16];
        const ssize_t n = read(pipe.fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            // A bounded wait lets exitCode report the process that ended.
            process_->waitForExit(std::chrono::milliseconds(500));
            throw std::runtime_error("Xvfb ended before it reported a display (exit code " +
                                     std::to_string(process_->exitCode()) + ")");
        }
        number.append(buffer, std::size_t(n));
    }
    number.pop_back();
    display_ = ":" + number;
}

void XvfbServer::kill() {
    ::kill(process_->pid(), SIGKILL);
    process_->waitForExit(std::chrono::milliseconds(5000));
}

} // namespace xsession
