#include "engine/LogPlayingTime.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogTime.h"

namespace ovandrel {

void LogPlayingTime::startTracking(LogTime& clock, float interval, float increment) {
    engine().scenes().keepAcrossLoads(gameObject());
    timer_ = &clock;
    if (interval > 0) startRoutine(timeLooper(interval, increment));
}

void LogPlayingTime::destroy() {
    timer_ = nullptr;
    gameObject().destroy();
}

Routine LogPlayingTime::timeLooper(float interval, float increment) {
    float left = interval;
    co_await nextFrame();
    for (;;) {
        left -= time().unscaledDelta();
        if (left <= 0) {
            // What overshoots the interval is dropped, so a long frame gives a single tick.
            left = interval;
            if (timer_) timer_->addTime(increment);
        }
        co_await nextFrame();
    }
}

}  // namespace ovandrel
