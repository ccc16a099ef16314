// What the game costs the processor in a real window on a machine without a GPU: the game itself, started in a
// virtual X display whose only OpenGL is drawn on the processor, its title shown and untouched, as it chooses its
// renderer by itself beside the same game told to use SDL's software renderer. The two run side by side, each on a
// display and a data folder of its own, so that both see the same load from the rest of the machine.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "Benchmarks.h"
#include "Figures.h"

namespace ovandrel::bench {
namespace {

using namespace std::chrono_literals;

// The title has settled, its first art rasterised, well before this.
constexpr auto kSettling = 8s;
constexpr auto kWatched = 6s;
constexpr auto kStagger = 2s;
constexpr auto kQuitting = 5s;
constexpr double kPercent = 100;
// The fields of /proc/<pid>/stat after the name: the user and system time are the 12th and 13th.
constexpr int kUserField = 12;

// The processor time that process `pid` has used, all its threads together, in seconds.
double processorSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name, in parentheses, may hold spaces; the fields are counted after it.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string field;
    for (int i = 1; i < kUserField && fields >> field; ++i) {
    }
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Starts the game in the display that this process was given, on a data folder of its own.
pid_t startGame(const std::string& game, const std::string& folder, bool software) {
    const pid_t child = fork();
    if (child != 0) return child;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (software) {
        setenv("SDL_RENDER_DRIVER", "software", 1);
    } else {
        unsetenv("SDL_RENDER_DRIVER");
    }
    // The game's log is not part of the figure.
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execl(game.c_str(), game.c_str(), "--data", folder.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

void stopGame(pid_t child) {
    kill(child, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + kQuitting;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        std::this_thread::sleep_for(50ms);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// The share of a core that the game took, in a virtual display of its own, as it chose its renderer or told to
// use the software one; negative when it could not be started.
double windowShare(bool software) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "xvfb-run -a -s '-screen 0 800x1400x24' '" + self + "' --window-cpu " +
                                (software ? "software" : "chosen") + " 2>/dev/null";
    double share = -1;
    if (FILE* child = popen(command.c_str(), "r")) {
        if (std::fscanf(child, "%lf", &share) != 1) share = -1;
        pclose(child);
    }
    return share;
}

}  // namespace

int windowCpu(bool software) {
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string game = (self.parent_path() / "ovandrel").string();
    char folder[] = "/tmp/ovandrel-window-cpu-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const pid_t child = startGame(game, folder, software);
    std::this_thread::sleep_for(kSettling);
    const double used = processorSeconds(child);
    const auto begun = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kWatched);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    const double share = (processorSeconds(child) - used) / wall * kPercent;
    const bool running = waitpid(child, nullptr, WNOHANG) == 0;
    stopGame(child);
    std::filesystem::remove_all(folder);
    if (!running) return 1;
    std::printf("%f\n", share);
    return 0;
}

void WindowCpu(benchmark::State& state) {
    for (auto _ : state) {
        double chosen = -1;
        std::thread beside([&chosen] { chosen = windowShare(false); });
        // Each virtual display takes the first free number; the second looks once the first has taken one.
        std::this_thread::sleep_for(kStagger);
        const double software = windowShare(true);
        beside.join();
        if (chosen < 0 || software <= 0) return state.SkipWithError("no virtual X display for the game");
        Figures::instance().note("window.chosen", chosen);
        Figures::instance().note("window.software", software);
        state.counters["chosen_percent"] = chosen;
        state.counters["software_percent"] = software;
    }
}

}  // namespace ovandrel::bench
