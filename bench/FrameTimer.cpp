#include "FrameTimer.h"

#include "engine/Engine.h"

namespace ovandrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Series {
    bool on = false;
    std::optional<Clock::time_point> last;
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
    series() = Series{.on = true, .last = std::nullopt, .frames = {}};
}

Samples FrameTimer::stop() {
    tick();
    series().on = false;
    return std::move(series().frames);
}

void FrameTimer::tick() {
    Series& running = series();
    if (!running.on) return;
    const auto now = Clock::now();
    if (running.last) running.frames.add(std::chrono::duration<double, std::milli>(now - *running.last).count());
    running.last = now;
}

}  // namespace ovandrel::bench
