// fork and exec with the child tied to its parent's life, waiting with a bound.
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace xsession {

namespace {

// Text before the first '='. An entry without '=' is all name, so a bare "NAME" override matches
// an inherited "NAME=value".
std::string nameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// The caller's environment with the options' entries set over it.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged;
    // Each inherited entry is dropped when any override has its name, whether that override sets a
    // value or only removes it.
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& o : overrides) {
            replaced = replaced || nameOf(o) == nameOf(entry);
        }
        if (!replaced) {
            merged.push_back(entry);
        }
    }
    // Only overrides with '=' are added, after the inherited entries. With PATH=/bin and HOME=/h
    // inherited and overrides {"HOME=/x", "LANG"}, the result is PATH=/bin, then HOME=/x.
    for (const std::string& o : overrides) {
        if (o.find('=') != std::string::npos) {
            merged.push_back(o);
        }
    }
    return merged;
}

// The pointers borrow each string's buffer, so the strings must stay alive and unchanged until
// exec. The final nullptr ends the array as exec requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

} // namespace

ChildProcess::ChildProcess(const ChildOptions& options) {
    // Everything the child needs is built before the fork: after it only plain system calls.
    std::vector<std::string> args = options.argv;
    std::vector<std::string> env = mergedEnvironment(options.environment);
    std::vector<char*> argvPointers = pointers(args);
    std::vector<char*> envPointers = pointers(env);
    const std::string output = options.outputFile.empty() ? "/dev/null" : options.outputFile;
    const pid_t parent = getpid();

    startedAt_ = Clock::now();
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        // Dies with the test or the bench, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl, no death signal will come. The child then has
        // another parent, so it gives up.
        if (getppid() != parent) {
            _exit(126);
        }
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Setup failures exit with 126, which keeps them apart from 127 for a program that cannot
        // be executed.
        if (in < 0 || out < 0) {
            _exit(126);
        }
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        if (options.extraFd >= 0) {
            dup2(options.extraFd, 3);
        }
        // The output file was opened before this chdir, so a relative outputFile is a path in the
        // caller's directory.
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) {
            _exit(126);
        }
        execvpe(argvPointers[0], argvPointers.data(), envPointers.data());
        // _exit skips the atexit handlers and stdio buffers the child inherited from the parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    stop();
}

bool ChildProcess::reap(bool block) {
    if (exited_) {
        return true;
    }
    int status = 0;
    // Without blocking, wait4 returns 0 while the child runs; it fills usage_ when it reaps. A
    // reaped child cannot be waited for again, which is why the check above returns early.
    const pid_t done = wait4(pid_, &status, block ? 0 : WNOHANG, &usage_);
    if (done != pid_) {
        return false;
    }
    exited_ = true;
    // A child ended by SIGKILL (9) gives 128 + 9 = 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // A zero timeout still checks once: reap fails, the deadline has already passed, and false
    // comes back without sleeping.
    while (!reap(false)) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0 || reap(false)) {
        return;
    }
    kill(pid_, SIGTERM);
    if (!waitForExit(grace)) {
        kill(pid_, SIGKILL);
        // SIGKILL cannot be caught, so this blocking wait ends.
        reap(true);
    }
}

int runProgram(const ChildOptions& options, std::chrono::milliseconds timeout) {
    ChildProcess child(options);
    if (!child.waitForExit(timeout)) {
        // A zero grace sends SIGTERM and then SIGKILL at once. The destructor's own stop then
        // returns, because the child is already reaped.
        child.stop(std::chrono::milliseconds(0));
        return -1;
    }
    return child.exitCode();
}

} // namespace xsession
