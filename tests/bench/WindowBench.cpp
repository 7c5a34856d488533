// The player's build in a real window: how soon the garden takes a tap, what a still or minimised garden
// costs, and how much memory the garden holds. ./bench gives these a display of their own under Xvfb; without
// one they are skipped. Each data folder is prepared from a mid-game save by a play script of this folder.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Size = "640x960";
constexpr std::string_view GardenTakesInput = "[GameMaster_MainOut] The scene takes input";
constexpr std::string_view HouseTakesInput = "[GameMaster_MainIn] The scene takes input";
// In a window of that size, the button that leads from the garden into the house and back out.
constexpr int MoveX = 574, MoveY = 894;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

fs::path Programs() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string Run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    if (pclose(pipe) != 0) throw std::runtime_error(command + " failed: " + output);
    return output;
}

// The prepared data folders, removed as the program ends.
struct Folders : std::map<std::string, fs::path> {
    ~Folders() {
        for (const auto& [key, folder] : *this) fs::remove_all(folder);
    }
};

// A data folder left by a play script, `secondsAgo` before now by the device's clock.
fs::path Prepared(const std::string& script, long secondsAgo) {
    static Folders made;
    const std::string key = script + "@" + std::to_string(secondsAgo);
    if (auto found = made.find(key); found != made.end()) return found->second;

    char folder[] = "/tmp/pondtrail-bench-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
    const std::time_t then = std::time(nullptr) - secondsAgo;
    char now[32];
    std::strftime(now, sizeof now, "%Y-%m-%d %H:%M:%S", std::localtime(&then));
    Run("cd " + (Programs().parent_path().parent_path() / "tests").string() + " && '" +
        (Programs() / "pondtrail-play").string() + "' --data " + folder + " --size " + Size +
        " --seed 5 --now '" + now + "' - <bench/" + script + " 2>&1");
    return made[key] = folder;
}

// A fresh copy, since the game writes into its folder.
fs::path CopyOf(const fs::path& folder) {
    char copy[] = "/tmp/pondtrail-bench-XXXXXX";
    if (!mkdtemp(copy)) throw std::runtime_error("no temporary folder");
    fs::copy(folder, copy, fs::copy_options::recursive);
    return copy;
}

// One run of the game, with its log on a pipe.
class WindowedGame {
public:
    explicit WindowedGame(const fs::path& data) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
        started = Clock::now();
        pid = fork();
        if (pid == 0) {
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            setenv("PONDTRAIL_JOURNAL", "1", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            const std::string game = (Programs() / "pondtrail").string(), folder = data.string();
            execl(game.c_str(), game.c_str(), "--data", folder.c_str(), "--size", Size, nullptr);
            _exit(127);
        }
        close(pipeEnds[1]);
        log = pipeEnds[0];
    }

    ~WindowedGame() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        close(log);
    }

    // Seconds from the launch to the line, read as it comes.
    double AwaitLine(std::string_view words, double timeout = 30) {
        const auto until = Clock::now() + std::chrono::duration<double>(timeout);
        for (;;) {
            for (std::size_t end; (end = heard.find('\n')) != std::string::npos;) {
                const bool found = std::string_view(heard).substr(0, end).find(words) != std::string::npos;
                heard.erase(0, end + 1);
                if (found) return SecondsSince(started);
            }
            const int left =
                static_cast<int>(std::chrono::duration<double, std::milli>(until - Clock::now()).count());
            pollfd ready{log, POLLIN, 0};
            if (left <= 0 || poll(&ready, 1, left) <= 0)
                throw std::runtime_error("no line: " + std::string(words));
            char buffer[4096];
            const ssize_t got = read(log, buffer, sizeof buffer);
            if (got <= 0) throw std::runtime_error("the game ended before: " + std::string(words));
            heard.append(buffer, got);
        }
    }

    // User and system time of all its threads.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long user = 0, system = 0;
        for (int index = 3; fields >> field; ++index) {
            if (index == 14) user = std::stol(field);
            if (index == 15) {
                system = std::stol(field);
                break;
            }
        }
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    // A line of /proc/PID/status such as VmHWM or VmRSS, in MiB.
    double StatusMiB(const std::string& name) const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1)) / 1024;
        return 0;
    }

    // What the software OpenGL driver's libraries hold of the resident memory, which the game only borrows.
    double DriverMiB() const {
        std::ifstream maps("/proc/" + std::to_string(pid) + "/smaps");
        double kib = 0;
        bool driver = false;
        for (std::string line; std::getline(maps, line);) {
            if (line.starts_with("Rss:") && driver) kib += std::stod(line.substr(4));
            if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16)
                driver = line.find("libLLVM") != std::string::npos ||
                         line.find("/dri/") != std::string::npos ||
                         line.find("libgallium") != std::string::npos ||
                         line.find("libglapi") != std::string::npos;
        }
        return kib / 1024;
    }

    // The share of a core over that many seconds from now.
    double CorePercentOver(double seconds) const {
        const double before = CpuSeconds();
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return (CpuSeconds() - before) / SecondsSince(start) * 100;
    }

    const std::string& Window() {
        if (window.empty()) {
            window =
                Run("xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " --name Pondtrail");
            window = window.substr(0, window.find('\n'));
        }
        return window;
    }

    void Click(int x, int y) {
        Run("xdotool mousemove --window " + Window() + " " + std::to_string(x) + " " + std::to_string(y) +
            " click 1");
    }

    // Without a window manager, unmapping is what minimising comes to.
    void Minimise() { Run("xdotool windowunmap " + Window()); }

private:
    pid_t pid = 0;
    int log = -1;
    Clock::time_point started;
    std::string heard, window;
};

// Runs a benchmark of this file where there is a display, and reports a failure as its error.
void Windowed(benchmark::State& state, void (*body)(benchmark::State&)) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display: run ./bench, which starts one");
    try {
        body(state);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}
fs::path MidGame() {
    constexpr long AnHourAgo = 3600;
    return Prepared("mid-game.play", AnHourAgo);
}

void Settle(WindowedGame& game) {
    game.AwaitLine(GardenTakesInput);
    // The fade, the news of the hour away and the first bars of the tune.
    std::this_thread::sleep_for(std::chrono::seconds(4));
}

// From the launch to the first frame of the garden that takes a tap: wall time, and the game's CPU time.
void LaunchToGarden(benchmark::State& state) {
    const fs::path save = MidGame();
    double cpu = 0;
    for (auto _ : state) {
        const fs::path data = CopyOf(save);
        WindowedGame game(data);
        state.SetIterationTime(game.AwaitLine(GardenTakesInput));
        cpu += game.CpuSeconds();
        fs::remove_all(data);
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(Windowed, LaunchToGarden, LaunchToGarden)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same, thirty days after the frog set out with a full desk: every trip and postcard of a month at once.
void BackAfterThirtyDays(benchmark::State& state) {
    constexpr long ThirtyDays = 30L * 86400;
    const fs::path save = Prepared("full-desk.play", ThirtyDays);
    double cpu = 0, peak = 0;
    for (auto _ : state) {
        const fs::path data = CopyOf(save);
        WindowedGame game(data);
        state.SetIterationTime(game.AwaitLine(GardenTakesInput));
        cpu += game.CpuSeconds();
        // The month's news, open over the garden.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        peak = std::max(peak, game.StatusMiB("VmHWM"));
        fs::remove_all(data);
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_MiB"] = peak;
}
BENCHMARK_CAPTURE(Windowed, BackAfterThirtyDays, BackAfterThirtyDays)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A garden that nobody touches, and then minimised: the share of a core each costs over ten seconds. Also the
// peak of the resident memory with the desktop's software OpenGL, and how much of it is the driver's code.
void StillGarden(benchmark::State& state) {
    constexpr double Seconds = 10;
    for (auto _ : state) {
        const fs::path data = CopyOf(MidGame());
        WindowedGame game(data);
        Settle(game);
        state.counters["still_core_%"] = game.CorePercentOver(Seconds);
        state.counters["peak_MiB"] = game.StatusMiB("VmHWM");
        state.counters["driver_MiB"] = game.DriverMiB();
        game.Minimise();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        state.counters["minimised_core_%"] = game.CorePercentOver(Seconds);
        fs::remove_all(data);
    }
}
BENCHMARK_CAPTURE(Windowed, StillGarden, StillGarden)->Iterations(1)->Unit(benchmark::kSecond);

// Two hundred changes between the garden and the house, by real clicks. The resident memory after the first
// twenty and after all of them should be the same.
void TwoHundredSceneChanges(benchmark::State& state) {
    constexpr int Changes = 200, WarmUp = 20;
    for (auto _ : state) {
        const fs::path data = CopyOf(MidGame());
        WindowedGame game(data);
        Settle(game);
        double warm = 0;
        for (int change = 1; change <= Changes; ++change) {
            const bool toHouse = change % 2 == 1;
            // A click can land in the fade of the last change; the game then ignores it, so click again.
            for (int attempt = 0;; ++attempt) {
                game.Click(MoveX, MoveY);
                try {
                    game.AwaitLine(toHouse ? HouseTakesInput : GardenTakesInput, 3);
                    break;
                } catch (const std::runtime_error&) {
                    if (attempt == 5) throw;
                }
            }
            if (change == WarmUp) warm = game.StatusMiB("VmRSS");
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        state.counters["rss_at_20_MiB"] = warm;
        state.counters["rss_at_200_MiB"] = game.StatusMiB("VmRSS");
        state.counters["peak_MiB"] = game.StatusMiB("VmHWM");
        fs::remove_all(data);
    }
}
BENCHMARK_CAPTURE(Windowed, TwoHundredSceneChanges, TwoHundredSceneChanges)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
