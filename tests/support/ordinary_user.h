// Running one step of a test as an ordinary user, in a child process: file modes refuse
// nothing to the superuser the tests run as on CI, and the test process keeps its identity.
#pragma once

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

// The ordinary user of the steps when the tests run as the superuser.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline bool runningAsRoot() {
    return geteuid() == 0;
}

// Gives a file or directory to the user the steps run as (nothing to do when that is
// already this process's user).
inline void handToOrdinaryUser(const std::filesystem::path& path, gid_t group = kNoGroup) {
    if (runningAsRoot() && chown(path.c_str(), kNobody, group) != 0) {
        throw std::runtime_error("cannot chown " + path.string());
    }
}

// Runs `step` in a forked child and gives back the text it returned, which the caller
// checks. The child is "nobody", also a member of `moreGroups`, when this process is the
// superuser, and this process's own user otherwise. Gives nothing when the child could
// not take that identity (no CAP_SETUID here, or more groups asked of an ordinary user):
// the caller skips. A step that throws or dies gives a text saying so. The child ends
// with _exit(), so that nothing of the parent (its QApplication, the test framework) is
// torn down there; the test programs have one thread, which forking needs.
inline std::optional<std::string> runAsOrdinaryUser(const std::function<std::string()>& step,
                                                    const std::vector<gid_t>& moreGroups = {}) {
    constexpr int kNoIdentity = 77;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Output still buffered would otherwise be written twice, once by each process.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        close(pipeFds[0]);
        if (runningAsRoot()) {
            std::vector<gid_t> groups{kNoGroup};
            groups.insert(groups.end(), moreGroups.begin(), moreGroups.end());
            if (setgroups(groups.size(), groups.data()) != 0 || setgid(kNoGroup) != 0 ||
                setuid(kNobody) != 0) {
                _exit(kNoIdentity);
            }
        } else if (!moreGroups.empty()) {
            _exit(kNoIdentity);
        }
        std::string text;
        try {
            text = step();
        } catch (const std::exception& e) {
            text = std::string("the step threw: ") + e.what();
        }
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = write(pipeFds[1], text.data() + done, text.size() - done);
            if (n <= 0 && errno != EINTR) {
                _exit(1);
            }
            done += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        _exit(0);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoIdentity) {
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the step's process ended with status " + std::to_string(status) + " after: " + text;
    }
    return text;
}

} // namespace testing_support
