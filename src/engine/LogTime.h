#pragma once

#include <string>

#include "base/Handle.h"
#include "base/Signal.h"

namespace ovandrel {

class LogPlayingTime;

/// A listener of a clock, called with its new value.
using timerEvent = Callback<float>;

/// A slow clock: a value that moves by a fixed increment every fixed interval of unscaled time, at most once a frame,
/// and tells its listeners each time. Its looper lives on an object of its own that survives scene loads, until the
/// clock is released or destroyed. A clock whose interval is not above 0 never ticks.
class LogTime {
public:
    LogTime(float interval, float increment);
    LogTime(const LogTime&) = delete;
    LogTime& operator=(const LogTime&) = delete;
    /// Releases the looper, so that it never reaches a clock that is gone.
    ~LogTime();

    float time = 0;

    /// Called with the new value after every tick and every `addTime`.
    Signal<float> timeIncrement;  // of `timerEvent` listeners

    /// Sets the value without telling anyone.
    void setTime(float value) { time = value; }
    void addTime(float value);
    void renameLooper(std::string name);
    /// Stops the clock for good; the value stays readable and the listeners stay connected.
    void release();
    bool running() const { return static_cast<bool>(looper_); }

    explicit operator int() const { return static_cast<int>(time); }
    explicit operator float() const { return time; }
    explicit operator double() const { return time; }
    std::string toString() const;

private:
    Handle<LogPlayingTime> looper_;
};

}  // namespace ovandrel
