#pragma once

namespace ovandrel {

class Display;
class Engine;

/// Runs the engine's frames in a window until the player closes it: input, a frame, drawing, then sleep until the
/// next frame is due. While the window is minimised it draws nothing and barely wakes.
class FrameLoop {
public:
    FrameLoop(Engine& engine, Display& display) : engine_(engine), display_(display) {}

    void run();
    /// Ends `run` after the current frame.
    void stop() { stopped_ = true; }

private:
    Engine& engine_;
    Display& display_;
    bool stopped_ = false;
};

}  // namespace ovandrel
