#pragma once

#include "platform/DeviceClock.h"

namespace ovandrel {

/// A device clock that moves only when told, so that a test can pass a fortnight in a moment.
class ScriptedClock final : public DeviceClock {
public:
    /// Starts at `start` in UTC, in a time zone `utcOffsetSeconds` ahead of it.
    explicit ScriptedClock(DateTime start = *DateTime::from(2026, 1, 1), double utcOffsetSeconds = 0)
        : now_(start), utcOffset_(utcOffsetSeconds) {}

    DateTime now() const override { return now_; }
    DateTime localNow() const override { return now_.addSeconds(utcOffset_); }
    double monotonicSeconds() const override { return monotonic_; }

    /// Moves the wall clock and the monotonic one together.
    void advance(double seconds);
    /// Sets the wall clock alone, as a player changing the date would.
    void set(DateTime now) { now_ = now; }

private:
    DateTime now_;
    double utcOffset_;
    double monotonic_ = 0;
};

}  // namespace ovandrel
