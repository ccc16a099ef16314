#include "engine/FrameLoop.h"

#include <SDL.h>

#include "engine/Display.h"
#include "engine/Engine.h"

namespace ovandrel {
namespace {

// How long a minimised window sleeps between frames. A plain sleep rather than a wait for events: without a
// driver that can wait (a headless or dummy video driver) SDL waits by waking every millisecond to look.
constexpr Uint32 kMinimisedNap = 100;

}  // namespace

void FrameLoop::run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    double last = now();
    while (!stopped_ && !display_.quitRequested()) {
        display_.pumpEvents(engine_.input());
        if (display_.minimised()) {
            SDL_Delay(kMinimisedNap);
            engine_.runFrame(static_cast<float>(now() - last));
            last = now();
            continue;
        }
        const double begun = now();
        engine_.runFrame(static_cast<float>(begun - last));
        last = begun;
        display_.render();
        display_.present(engine_.time().unscaledNow());
        const double due = begun + 1.0 / engine_.time().targetFrameRate();
        const double rest = due - now();
        if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
}

}  // namespace ovandrel
