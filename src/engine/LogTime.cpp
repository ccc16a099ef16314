/*
 * Puts a `LogPlayingTime` on an object of its own to drive the clock through `addTime`, and
 * destroys that object on `release`.
 */
#include "engine/LogTime.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/GameObject.h"
#include "engine/LogPlayingTime.h"

namespace ovandrel {

LogTime::LogTime(float interval, float increment) {
    // Only a warning: the looper is still made, and `startTracking` returns before it starts
    // counting.
    if (interval <= 0) logs::warning("a clock with an interval of {} s never ticks", interval);
    GameObject& object = GameObject::create("LogPlayingTime");
    auto& looper = object.addComponent<LogPlayingTime>();
    looper_ = &looper;
    looper.startTracking(*this, interval, increment);
}

LogTime::~LogTime() {
    release();
}

void LogTime::addTime(float value) {
    time += value;
    timeIncrement.emit(time);
}

void LogTime::renameLooper(std::string name) {
    if (looper_) looper_->gameObject().setName(std::move(name));
}

void LogTime::release() {
    // Makes a second `release`, or the destructor after one, do nothing.
    if (!looper_) return;
    looper_->destroy();
    looper_ = nullptr;
}

std::string LogTime::toString() const {
    return fmt::format("{}", time);
}

}  // namespace ovandrel
