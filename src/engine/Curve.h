#pragma once

#include <initializer_list>
#include <vector>

namespace ovandrel {

/// One key of a curve: its value at a time, and the slopes with which the curve arrives and leaves.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

/// A float that changes over time through keys, smoothly (cubic Hermite) between them, and holds the first and last
/// values outside them.
class Curve {
public:
    Curve() = default;
    /// Keys in any order; they are kept by time.
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line from (`startTime`, `startValue`) to (`endTime`, `endValue`).
    static Curve linear(float startTime, float startValue, float endTime, float endValue);
    /// Eases in and out between the two keys, with flat ends.
    static Curve easeInOut(float startTime, float startValue, float endTime, float endValue);

    float evaluate(float time) const;
    float operator()(float time) const { return evaluate(time); }

    void addKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    /// The time of the last key; 0 when there is none.
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace ovandrel
