#pragma once

#include "platform/DeviceClock.h"

namespace ovandrel {

/// A device clock that moves only when told, so that a test can pass a fortnight in a moment.
class ScriptedClock final : public DeviceClock {
public:
    explicit ScriptedClock(TimePoint start = {}, std::chrono::seconds utcOffset = {})
        : now_(start), utcOffset_(utcOffset) {}

    TimePoint now() const override { return now_; }
    TimePoint localNow() const override { return now_ + utcOffset_; }
    double monotonicSeconds() const override { return monotonic_; }

    /// Moves the wall clock and the monotonic one together.
    void advance(double seconds);
    /// Sets the wall clock alone, as a player changing the date would.
    void set(TimePoint now) { now_ = now; }

private:
    TimePoint now_;
    std::chrono::seconds utcOffset_;
    double monotonic_ = 0;
};

}  // namespace ovandrel
