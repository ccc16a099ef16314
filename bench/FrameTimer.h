#pragma once

#include <chrono>
#include <optional>

#include "Figures.h"

namespace ovandrel {
class Engine;
}

namespace ovandrel::bench {

/// Times every frame that the engine runs while it is on: from the start of its work to the end of its showing
/// (SDL_RenderPresent, caught with `--wrap`), leaving out what a script does between frames.
class FrameTimer {
public:
    /// Listens to the frames of `engine`, a fresh one.
    static void watch(Engine& engine);
    /// Starts a fresh series of frame times, in milliseconds.
    static void start();
    /// Ends the series and hands it over.
    static Samples stop();

    /// A frame was shown.
    static void shown();

private:
    static void tick();
};

}  // namespace ovandrel::bench
