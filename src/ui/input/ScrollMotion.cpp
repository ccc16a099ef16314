#include "ui/input/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace ovandrel {
namespace {

constexpr float kFriction = 3.5f;          // per second: a flick loses this share of its speed each second
constexpr float kFrictionPastEnd = 25.0f;  // the glide dies quickly once it has run past an end
constexpr float kSpring = 14.0f;           // per second: how quickly a list pulled past an end comes back
constexpr float kStretch = 120.0f;         // units: past an end, the list moves half as far as the finger here
constexpr float kRestingSpeed = 4.0f;      // units per second
constexpr float kRestingDistance = 0.25f;  // units
constexpr float kFollow = 0.6f;            // share of the newest finger speed in the estimate of the flick

}  // namespace

void ScrollMotion::setRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
}

void ScrollMotion::jumpTo(float offset) {
    offset_ = std::clamp(offset, min_, max_);
    velocity_ = 0;
    draggedSinceStep_ = 0;
}

void ScrollMotion::press() {
    held_ = true;
    velocity_ = 0;
    draggedSinceStep_ = 0;
}

void ScrollMotion::drag(float delta) {
    const float past = std::abs(overshoot());
    const bool outwards = (overshoot() > 0 && delta > 0) || (overshoot() < 0 && delta < 0);
    const float moved = outwards ? delta * kStretch / (kStretch + past) : delta;
    offset_ += moved;
    draggedSinceStep_ += moved;
}

void ScrollMotion::release() {
    held_ = false;
}

void ScrollMotion::push(float velocity) {
    velocity_ += velocity;
}

float ScrollMotion::overshoot() const {
    if (offset_ < min_) return offset_ - min_;
    if (offset_ > max_) return offset_ - max_;
    return 0;
}

void ScrollMotion::step(float seconds) {
    if (seconds <= 0) return;
    if (held_) {
        velocity_ = velocity_ * (1 - kFollow) + draggedSinceStep_ / seconds * kFollow;
        draggedSinceStep_ = 0;
        return;
    }
    draggedSinceStep_ = 0;
    offset_ += velocity_ * seconds;
    const float past = overshoot();
    velocity_ *= std::exp(-(past != 0 ? kFrictionPastEnd : kFriction) * seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    if (past != 0) {
        const float end = past > 0 ? max_ : min_;
        const float back = past * std::exp(-kSpring * seconds);
        offset_ = std::abs(back) < kRestingDistance ? end : end + back;
        // Gliding further out than the spring pulls back is not possible: the spring wins.
        if ((past > 0 && velocity_ > 0) || (past < 0 && velocity_ < 0)) velocity_ *= 0.5f;
    }
}

bool ScrollMotion::moving() const {
    return !held_ && (velocity_ != 0 || overshoot() != 0);
}

}  // namespace ovandrel
