#pragma once

#include "engine/Component.h"

namespace ovandrel {

class LogTime;

/// Advances one `LogTime` clock once a frame, on unscaled time.
class LogPlayingTime : public Component {
public:
    /// Keeps this object across scene loads and starts advancing `clock`.
    void startTracking(LogTime& clock, float interval, float increment);
    /// Destroys this object, and with it the looper.
    void destroy();

private:
    Routine timeLooper(float interval, float increment);

    LogTime* timer_ = nullptr;
};

}  // namespace ovandrel
