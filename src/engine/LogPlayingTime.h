#pragma once

#include "engine/Component.h"

namespace ovandrel {

class LogTime;

/// Advances one `LogTime` clock once a frame, on unscaled time. It counts down in its update and ticks from its
/// routine, where the clock has always ticked, which sleeps until a tick is due: a flock has a clock for each sheep's
/// hunger, and the frames between the ticks cost it its own fields alone.
class LogPlayingTime : public Component {
public:
    /// Keeps this object across scene loads and starts advancing `clock`.
    void startTracking(LogTime& clock, float interval, float increment);
    /// Destroys this object, and with it the looper.
    void destroy();

protected:
    void update() override;
    void onDisable() override;

private:
    Routine timeLooper();

    LogTime* timer_ = nullptr;
    float interval_ = 0;
    float increment_ = 0;
    // Counted from the frame after the start, as long as the looper runs.
    float left_ = 0;
    bool counting_ = false;
    bool tickDue_ = false;
};

}  // namespace ovandrel
