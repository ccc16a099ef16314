#pragma once

#include <chrono>
#include <optional>

#include "Figures.h"

namespace ovandrel {
class Engine;
}

namespace ovandrel::bench {

/// Times every frame that the engine runs, from the start of one to the start of the next, while it is on.
class FrameTimer {
public:
    /// Listens to the frames of `engine`, a fresh one.
    static void watch(Engine& engine);
    /// Starts a fresh series of frame times, in milliseconds.
    static void start();
    /// Ends the series and hands it over.
    static Samples stop();

private:
    static void tick();
};

}  // namespace ovandrel::bench
