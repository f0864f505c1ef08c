// A child program started with fork and exec, which never outlives the process that started it.
#pragma once

#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace xsession {

struct ChildOptions {
    std::vector<std::string> argv;        // argv[0] is looked up in PATH
    std::vector<std::string> environment; // "NAME=value" set over the caller's, "NAME" removes it
    std::string workingDirectory;         // empty: the caller's
    std::string outputFile;               // stdout and stderr; empty: /dev/null
    int extraFd = -1;                     // handed to the child as its fd 3
};

class ChildProcess {
  public:
    using Clock = std::chrono::steady_clock;

    // Throws std::runtime_error when the process cannot be forked. A program that cannot be
    // executed exits with 127.
    explicit ChildProcess(const ChildOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Taken right before the fork.
    Clock::time_point startedAt() const { return startedAt_; }

    // Waits at most `timeout`; true once the child has exited.
    bool waitForExit(std::chrono::milliseconds timeout);
    bool exited() const { return exited_; }
    // The exit status, or 128 + the signal that ended it; -1 while it runs.
    int exitCode() const { return exitCode_; }
    // What the child used, complete once it has exited.
    const rusage& usage() const { return usage_; }

    // SIGTERM, then SIGKILL if it has not gone within `grace`.
    void stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

  private:
    bool reap(bool block);

    pid_t pid_ = -1;
    Clock::time_point startedAt_;
    bool exited_ = false;
    int exitCode_ = -1;
    rusage usage_{};
};

// Runs a program to its end, at most `timeout`; its exit code, or -1 if it had to be killed.
int runProgram(const ChildOptions& options, std::chrono::milliseconds timeout);

} // namespace xsession
