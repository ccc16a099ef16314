// The way in: from the start of the program to the login buttons and from the login to the farm, and the memory that
// the farm holds, beside a bare SDL window and over many restarts.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Benchmarks.h"
#include "Farms.h"
#include "Figures.h"

namespace ovandrel::bench {
namespace {

constexpr int kRestarts = 50;
// The first restarts fill the caches that every later one finds full.
constexpr int kSettlingRestarts = 5;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr int kBareWidth = 720;
constexpr int kBareHeight = 1280;

}  // namespace

// Memory of this process that is in RAM now, by the kernel's own count in kB: 204800 kB gives 200.
// It is 0 when the file or the line cannot be found.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The name with its colon is 6 characters long; stod skips the blanks after it and stops
        // before the unit.
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / kKilobytesPerMegabyte;
    }
    return 0;
}

// Prints its one figure to standard output, in the form that Memory reads back from its child.
// When SDL gives no window or renderer it returns 1 and prints nothing.
int bareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kBareWidth, kBareHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Read after the first present and before anything is destroyed, so that the window and its
    // renderer are in the figure.
    std::printf("%f\n", residentMegabytes());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

void Arrival(benchmark::State& state) {
    for (auto _ : state) {
        const BenchFarm::Arrival& arrival = Farms::firstArrival();
        Figures::instance().note("start.login", arrival.toLoginButtons);
        Figures::instance().note("start.farm", arrival.loginToFarm);
        state.counters["to_login_s"] = arrival.toLoginButtons;
        state.counters["login_to_farm_s"] = arrival.loginToFarm;
    }
}

void Memory(benchmark::State& state) {
    for (auto _ : state) {
        Farms::full().wait(1);
        const double game = residentMegabytes();
        double bare = 0;
        // The link is resolved here because within the shell that popen starts, /proc/self would
        // name another process. Running the same program again keeps its own code and libraries in
        // the bare figure.
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        if (FILE* child = popen(("'" + self + "' --bare-window").c_str(), "r")) {
            // A child that printed no number leaves the bare figure at 0.
            if (std::fscanf(child, "%lf", &bare) != 1) bare = 0;
            pclose(child);
        }
        Figures::instance().note("memory.game", game);
        Figures::instance().note("memory.bare", bare);
        state.counters["game_MB"] = game;
        state.counters["bare_MB"] = bare;
    }
}

void Restarts(benchmark::State& state) {
    BenchFarm& farm = Farms::full();
    for (auto _ : state) {
        double settled = 0;
        double slowestLogin = 0;
        for (int i = 1; i <= kRestarts; ++i) {
            farm.restart();
            slowestLogin = std::max(slowestLogin, farm.arrival().loginToFarm);
            // Growth is counted from the end of this restart, so it spans the 45 that follow: 210
            // MB here and 214 MB at the end give 4.
            if (i == kSettlingRestarts) settled = residentMegabytes();
        }
        farm.wait(1);
        const double last = residentMegabytes();
        Figures::instance().note("memory.growth", last - settled);
        Figures::instance().note("memory.restarted", last);
        // The arrival is that of the last restart, not a mean over all of them.
        Figures::instance().note("restart.login", farm.arrival().toLoginButtons);
        Figures::instance().note("restart.farm", farm.arrival().loginToFarm);
        state.counters["growth_MB"] = last - settled;
        state.counters["last_MB"] = last;
    }
}

}  // namespace ovandrel::bench
