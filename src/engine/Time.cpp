/*
 * Counts a negative or NaN frame length as 0, so neither clock runs backwards.
 */
#include "engine/Time.h"

namespace ovandrel {

void Time::advance(float seconds) {
    unscaledDelta_ = seconds > 0 ? seconds : 0;
    delta_ = unscaledDelta_ * scale_;
    unscaledNow_ += unscaledDelta_;
    now_ += delta_;
    ++frameCount_;
}

}  // namespace ovandrel
