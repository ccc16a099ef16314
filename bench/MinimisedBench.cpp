// What the game costs the machine while its window is minimised: the window's own frame loop on the full farm, the
// local server's threads included.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "Benchmarks.h"
#include "Farms.h"
#include "Figures.h"
#include "app/Game.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"

namespace ovandrel::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettling = 500ms;
constexpr auto kWatched = 3s;
constexpr double kPercent = 100;

// RUSAGE_SELF sums user and system time over all the threads of the process, so the watcher's own
// small use counts as well.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void pushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

}  // namespace

void Minimised(benchmark::State& state) {
    BenchFarm& farm = Farms::full();
    Game& game = farm.player().game();
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    for (auto _ : state) {
        double share = 0;
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // The frame loop holds this thread until it is told to quit, so a second thread does the
        // measuring and then pushes the events that restore the window and end the loop.
        std::thread watcher([&share] {
            std::this_thread::sleep_for(kSettling);
            const double used = processorSeconds();
            const auto begun = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(kWatched);
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
            // Processor seconds over wall seconds, as a percentage of one core: 0.15 s used in 3 s
            // gives 5, and several busy threads together can pass 100.
            share = (processorSeconds() - used) / wall * kPercent;
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        FrameLoop loop(game.engine(), game.display());
        loop.run();
        // The watcher writes share, so it must have been joined before the value is read.
        watcher.join();
        Figures::instance().note("minimised.cpu", share);
        state.counters["core_percent"] = share;
    }
}

}  // namespace ovandrel::bench
