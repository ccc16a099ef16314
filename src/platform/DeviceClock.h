#pragma once

#include "base/DateTime.h"

namespace ovandrel {

/// The computer's own clock, as opposed to the game's and the server's. It serves the restart after a long absence,
/// network watchdogs, the picture cache and file names; game rules never read it.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    /// The date and time in UTC.
    virtual DateTime now() const = 0;
    /// The date and time on the wall clock of the player's time zone, for what is shown or named locally.
    virtual DateTime localNow() const = 0;
    /// Seconds from an arbitrary start, never going back, whatever happens to the wall clock.
    virtual double monotonicSeconds() const = 0;
};

}  // namespace ovandrel
