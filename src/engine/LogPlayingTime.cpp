#include "engine/LogPlayingTime.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogTime.h"

namespace ovandrel {

void LogPlayingTime::startTracking(LogTime& clock, float interval, float increment) {
    engine().scenes().keepAcrossLoads(gameObject());
    timer_ = &clock;
    if (interval <= 0) return;
    interval_ = interval;
    increment_ = increment;
    left_ = interval;
    counting_ = startRoutine(timeLooper()) != 0;
}

void LogPlayingTime::destroy() {
    timer_ = nullptr;
    gameObject().destroy();
}

void LogPlayingTime::update() {
    if (!counting_) return;
    left_ -= time().unscaledDelta();
    if (left_ <= 0) {
        // What overshoots the interval is dropped, so a long frame gives a single tick.
        left_ = interval_;
        tickDue_ = true;
    }
}

// The looper ends for good when its object is hidden, and with it the counting.
void LogPlayingTime::onDisable() {
    if (!gameObject().activeInHierarchy()) counting_ = false;
}

Routine LogPlayingTime::timeLooper() {
    for (;;) {
        co_await untilSet(tickDue_);
        tickDue_ = false;
        if (timer_) timer_->addTime(increment_);
    }
}

}  // namespace ovandrel
