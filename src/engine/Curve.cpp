/*
 * Keeps keyframes sorted by time and turns a time into a value by binary search and cubic Hermite
 * blending. The constructors and addKey all keep that order, and evaluate's search depends on it.
 */
#include "engine/Curve.h"

#include <algorithm>

namespace ovandrel {

Curve::Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time stay in the order given; addKey matches this by inserting
    // after its equals.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    // From (0, 0) to (2, 10) the slope is 5; two equal times give 0 instead of a division by zero.
    const float slope = span != 0 ? (endValue - startValue) / span : 0;
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

void Curve::addKey(Keyframe key) {
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                        [](float time, const Keyframe& each) { return time < each.time; });
    keys_.insert(after, key);
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave `time` strictly inside the keys, so `next` is neither the first key
    // nor the end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float at, const Keyframe& each) { return at < each.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Slopes are per unit of time, hence the factor `span`. With flat keys (0, 0) and (2, 10),
    // time 0.5 gives s = 0.25 and 0.15625 * 10 = 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outSlope + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inSlope;
}

}  // namespace ovandrel
