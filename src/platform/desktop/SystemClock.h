#pragma once

#include "platform/DeviceClock.h"

namespace ovandrel {

/// The clock of the operating system, in the time zone that the player set.
class SystemClock final : public DeviceClock {
public:
    DateTime now() const override;
    DateTime localNow() const override;
    double monotonicSeconds() const override;
};

}  // namespace ovandrel
