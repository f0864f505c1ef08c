// The game against the minimal window of its kind, on an Xvfb server of the bench's own: time
// from exec to the mapped window and peak resident memory, several runs each, and the CPU time
// that a game in play (the countdown running) uses. Prints medians and ratios, and ends with
// status 3 when a ratio misses its target: the game is to start as fast and as small as the
// minimal window, within 5 %, measured against it in the same run.
#include "child_process.h"
#include "x_display.h"
#include "x_input.h"
#include "xvfb_server.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Options {
    std::string game;
    std::string minimal;
    int runs = 21;    // startups of each program: fewer cannot tell 5 % on a busy machine
    int playRuns = 3; // in-play measurements of each
    int playSeconds = 30;
};

// Time after the window maps in which the programs finish what they do once they are up.
constexpr auto kSettle = 700ms;

struct Run {
    double startupMs = 0; // exec to the mapped window
    double startupCpuMs =
        0; // CPU time of the process by then: steadier than the time on a busy machine
    double paintedMs = 0; // exec to the board on the screen
    double peakMb = 0;
    std::optional<double> playCpuMs; // CPU time over the play interval
};

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// CPU time of every thread of the process, in nanoseconds.
long long cpuNanoseconds(pid_t pid) {
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : fs::directory_iterator(tasks)) {
        std::ifstream stat(task.path() / "schedstat");
        long long onCpu = 0;
        if (stat >> onCpu) {
            total += onCpu;
        }
    }
    return total;
}

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// One start of `binary`, in a fresh working directory, up to its mapped window; with `play`, a
// press on the game's button and `playSeconds` of watching; then a close like the close button.
Run measure(const std::string& binary, const std::string& display, bool isGame, bool play,
            int playSeconds) {
    TempDir dir;
    xsession::XDisplay x(display); // watches map events from here on
    xsession::ChildOptions options;
    options.argv = {binary};
    options.workingDirectory = dir.path();
    options.environment = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                           "XDG_RUNTIME_DIR=" + dir.path(), "QT_SCALE_FACTOR"};
    xsession::ChildProcess child(options);
    const auto mapped = x.waitForMapOf(child.pid(), Clock::now() + 30s);
    if (!mapped) {
        throw std::runtime_error(binary + ": no window mapped");
    }
    Run run;
    run.startupMs = milliseconds(mapped->at - child.startedAt());
    run.startupCpuMs = double(cpuNanoseconds(child.pid())) / 1e6;
    // Painted: the dark green of the board shows in its bottom left corner.
    const auto window = x.describe(mapped->window);
    if (!window) {
        throw std::runtime_error(binary + ": window lost");
    }
    const auto paintDeadline = Clock::now() + 10s;
    while (x.grab(window->x + 2, window->y + window->height - 2, 1, 1).pixels[0] != 0x008000) {
        if (Clock::now() > paintDeadline) {
            throw std::runtime_error(binary + ": window not painted");
        }
        std::this_thread::sleep_for(500us);
    }
    run.paintedMs = milliseconds(Clock::now() - child.startedAt());
    std::this_thread::sleep_for(kSettle);

    const int pid = child.pid();
    if (play) {
        if (isGame) {
            // スタート, at (376, 104) + half of 97 x 41 in the client area under the menu bar.
            const int top = window->y + window->height - 165;
            const auto before = x.grab(window->x + 21, top + 25, 30, 38);
            xsession::XInput(display).click(window->x + 424, top + 124);
            std::this_thread::sleep_for(1s);
            if (x.grab(window->x + 21, top + 25, 30, 38).pixels == before.pixels) {
                throw std::runtime_error("the game did not deal");
            }
        }
        const long long start = cpuNanoseconds(pid);
        std::this_thread::sleep_for(std::chrono::seconds(playSeconds));
        run.playCpuMs = double(cpuNanoseconds(pid) - start) / 1e6;
    }
    x.requestClose(window->id);
    if (!child.waitForExit(10s)) {
        throw std::runtime_error(binary + ": did not close");
    }
    run.peakMb = double(child.usage().ru_maxrss) / 1024.0;
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

template <typename Field> std::vector<double> column(const std::vector<Run>& runs, Field field) {
    std::vector<double> values;
    for (const Run& r : runs) {
        values.push_back(field(r));
    }
    return values;
}

void usage() {
    std::fprintf(stderr, "usage: bench_window [--runs N] [--play-runs N] [--play-seconds S] "
                         "<quorvane> <minimal window>\n");
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> binaries;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto number = [&] {
            if (i + 1 >= argc) {
                usage();
            }
            return std::atoi(argv[++i]);
        };
        if (arg == "--runs") {
            o.runs = number();
        } else if (arg == "--play-runs") {
            o.playRuns = number();
        } else if (arg == "--play-seconds") {
            o.playSeconds = number();
        } else {
            binaries.push_back(arg);
        }
    }
    if (binaries.size() != 2 || o.runs < 1 || o.playRuns < 0 || o.playSeconds < 1) {
        usage();
    }
    // The programs start in working directories of their own.
    o.game = fs::absolute(binaries[0]).string();
    o.minimal = fs::absolute(binaries[1]).string();
    return o;
}

// Whether every target so far was met.
bool gAllMet = true;

const char* verdict(bool met) {
    gAllMet = gAllMet && met;
    return met ? "met" : "MISSED";
}

// The start of the game against the minimal window's.
constexpr double kStartTarget = 1.05;

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    try {
        xsession::XvfbServer server(1024, 768);
        const std::string& display = server.display();
        std::printf("Xvfb %s, 1024 x 768 x 24; %d starts and %d x %d s in play of each\n",
                    display.c_str(), o.runs, o.playRuns, o.playSeconds);

        // One start each to warm the file cache, then the two alternate, taking turns at going
        // first: neither gains from whatever the machine does between two starts.
        measure(o.game, display, true, false, 0);
        measure(o.minimal, display, false, false, 0);
        std::vector<Run> game;
        std::vector<Run> minimal;
        for (int i = 0; i < o.runs; ++i) {
            if (i % 2 == 0) {
                game.push_back(measure(o.game, display, true, false, 0));
                minimal.push_back(measure(o.minimal, display, false, false, 0));
            } else {
                minimal.push_back(measure(o.minimal, display, false, false, 0));
                game.push_back(measure(o.game, display, true, false, 0));
            }
            std::fprintf(stderr,
                         "start %d: game %.1f ms (CPU %.1f ms) %.1f MB, minimal %.1f ms (CPU %.1f "
                         "ms) %.1f MB\n",
                         i + 1, game.back().startupMs, game.back().startupCpuMs, game.back().peakMb,
                         minimal.back().startupMs, minimal.back().startupCpuMs,
                         minimal.back().peakMb);
        }
        std::vector<Run> gamePlay;
        std::vector<Run> minimalIdle;
        for (int i = 0; i < o.playRuns; ++i) {
            gamePlay.push_back(measure(o.game, display, true, true, o.playSeconds));
            minimalIdle.push_back(measure(o.minimal, display, false, true, o.playSeconds));
            std::fprintf(stderr, "play %d: game %.2f ms %.1f MB, minimal idle %.2f ms %.1f MB\n",
                         i + 1, *gamePlay.back().playCpuMs, gamePlay.back().peakMb,
                         *minimalIdle.back().playCpuMs, minimalIdle.back().peakMb);
        }

        std::printf("\n%-36s %12s %12s %7s   %s\n", "median", "quorvane", "minimal", "ratio",
                    "target");
        auto row = [](const char* what, const std::vector<Run>& a, const std::vector<Run>& b,
                      double (*field)(const Run&), const char* unit, double target) {
            const double x = median(column(a, field));
            const double y = median(column(b, field));
            std::printf("%-36s %9.1f %-2s %9.1f %-2s %7.3f", what, x, unit, y, unit, x / y);
            if (target > 0) {
                std::printf("   <= %.2f %s", target, verdict(x <= target * y));
            }
            std::printf("\n");
        };
        row(
            "exec to mapped window", game, minimal, [](const Run& r) { return r.startupMs; }, "ms",
            kStartTarget);
        row(
            "CPU to mapped window", game, minimal, [](const Run& r) { return r.startupCpuMs; },
            "ms", 0);
        row(
            "exec to painted window", game, minimal, [](const Run& r) { return r.paintedMs; }, "ms",
            0);
        row(
            "peak resident memory, started", game, minimal, [](const Run& r) { return r.peakMb; },
            "MB", kStartTarget);
        if (o.playRuns > 0) {
            row(
                "peak resident memory, in play", gamePlay, minimalIdle,
                [](const Run& r) { return r.peakMb; }, "MB", 1.15);
            const double cpu = median(column(gamePlay, [](const Run& r) { return *r.playCpuMs; }));
            const double idle =
                median(column(minimalIdle, [](const Run& r) { return *r.playCpuMs; }));
            const double share = cpu / (o.playSeconds * 1000.0) * 100.0;
            std::printf("%-36s %9.2f ms %9.2f ms %7s   <= 0.1 %% of a core: %.4f %% %s\n",
                        ("CPU in " + std::to_string(o.playSeconds) + " s of play (idle)").c_str(),
                        cpu, idle, "", share, verdict(share <= 0.1));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_window: %s\n", e.what());
        return 1;
    }
    return gAllMet ? 0 : 3;
}
