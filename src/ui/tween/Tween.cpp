/*
 * Carries a progress value between 0 and 1 frame by frame and hands its eased form to `apply`,
 * which subclasses turn into a property. `play` picks the direction, applies the first value at
 * once and enables the component; `update` then moves on and decides what happens at an end.
 * Progress is stored uneased, so the easing changes the path but not the timing.
 */
#include "ui/tween/Tween.h"

#include <cmath>

#include "engine/Time.h"

namespace ovandrel {

void Tween::play(bool forward) {
    forward_ = forward;
    progress_ = forward ? 0 : 1;
    waited_ = 0;
    apply(eased(progress_));
    setEnabled(true);
}

void Tween::resetToBeginning() {
    progress_ = 0;
    waited_ = 0;
    apply(eased(0));
}

void Tween::onEnable() {
    // Only the delay starts over; progress is kept, so enabling without `play` goes on from where
    // the tween stood.
    waited_ = 0;
}

float Tween::eased(float t) const {
    switch (easing_) {
        case Easing::linear: return t;
        case Easing::easeIn: return t * t;
        case Easing::easeOut: return 1 - (1 - t) * (1 - t);
        case Easing::easeInOut: return t * t * (3 - 2 * t);
    }
    return t;
}

void Tween::update() {
    float step = ignoreTimeScale_ ? time().unscaledDelta() : time().delta();
    if (waited_ < delay_) {
        waited_ += step;
        if (waited_ < delay_) return;
        // Time beyond the delay is not lost: with a delay of 0.5, 0.4 waited and a step of 0.2,
        // the tween moves by 0.1.
        step = waited_ - delay_;
    }
    const float change = duration_ > 0 ? step / duration_ : 1;
    progress_ += forward_ ? change : -change;
    const bool pastEnd = forward_ ? progress_ >= 1 : progress_ <= 0;
    if (pastEnd) {
        switch (style_) {
            case Style::once:
                progress_ = forward_ ? 1 : 0;
                apply(eased(progress_));
                // Disabled before the signal, so that a handler that calls `play` again is not
                // switched off afterwards.
                setEnabled(false);
                finished.emit();
                return;
            // The overshoot carries into the next round: 1.2 becomes 0.2 going forward, and -0.2
            // becomes 0.8 going back.
            case Style::loop: progress_ = forward_ ? std::fmod(progress_, 1.0f) : 1 + std::fmod(progress_, 1.0f); break;
            case Style::pingPong:
                // Reflects the overshoot at the end: 1.2 turns into 0.8 and then runs backward.
                progress_ = forward_ ? 2 - progress_ : -progress_;
                forward_ = !forward_;
                break;
        }
    }
    apply(eased(clamp01(progress_)));
}

}  // namespace ovandrel
