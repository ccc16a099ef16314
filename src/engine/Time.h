#pragma once

#include <cstdint>

namespace ovandrel {

/// The game's two times: scaled time, which the game's rules follow and which stops when the scale is 0, and unscaled
/// time, which follows the device. Both advance only when a frame is run, so tests drive them at will.
class Time {
public:
    /// Seconds of the last frame, times the time scale.
    float delta() const { return delta_; }
    float unscaledDelta() const { return unscaledDelta_; }

    /// Seconds since the engine started, scaled and unscaled.
    double now() const { return now_; }
    double unscaledNow() const { return unscaledNow_; }

    float scale() const { return scale_; }
    /// Negative scales count as 0.
    void setScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    /// Frames begun since the engine started; the first frame is 1.
    std::int64_t frameCount() const { return frameCount_; }

    /// Frames a second that the frame loop aims at.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int rate) { targetFrameRate_ = rate > 0 ? rate : kDefaultFrameRate; }

    /// Begins a frame that lasted `seconds` of real time.
    void advance(float seconds);

    static constexpr int kDefaultFrameRate = 60;

private:
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double now_ = 0;
    double unscaledNow_ = 0;
    float scale_ = 1;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = kDefaultFrameRate;
};

}  // namespace ovandrel
