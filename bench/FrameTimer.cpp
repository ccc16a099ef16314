/*
 * Times frames from the engine's frame signal, which stamps the clock, to the return of
 * SDL_RenderPresent, which adds the milliseconds since that stamp to the one running series.
 */
#include "FrameTimer.h"

#include <SDL.h>

#include "engine/Engine.h"

extern "C" void __real_SDL_RenderPresent(SDL_Renderer*);

namespace ovandrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Series {
    bool on = false;
    std::optional<Clock::time_point> begun;
    Samples frames;
};

Series& series() {
    static Series running;
    return running;
}

}  // namespace

void FrameTimer::watch(Engine& engine) {
    engine.frameBegan.connect([] { tick(); });
}

void FrameTimer::start() {
    series() = Series{.on = true, .begun = std::nullopt, .frames = {}};
}

Samples FrameTimer::stop() {
    series().on = false;
    return std::move(series().frames);
}

void FrameTimer::tick() {
    if (series().on) series().begun = Clock::now();
}

void FrameTimer::shown() {
    Series& running = series();
    // Each stamp is used once: a second present in the same frame, or one before any frame has
    // begun, adds no sample.
    if (!running.on || !running.begun) return;
    running.frames.add(std::chrono::duration<double, std::milli>(Clock::now() - *running.begun).count());
    running.begun.reset();
}

}  // namespace ovandrel::bench

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    // The real call goes first, so the time that presenting takes is part of the frame.
    __real_SDL_RenderPresent(renderer);
    ovandrel::bench::FrameTimer::shown();
}

namespace ovandrel::bench {}  // namespace ovandrel::bench
