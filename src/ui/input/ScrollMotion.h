#pragma once

namespace ovandrel {

/// The travel of a scrolled list along one axis. It follows the finger, glides on after the finger lets go and
/// slows down, resists being pulled past an end and springs back there when let go.
class ScrollMotion {
public:
    /// The offsets that the list may rest at; `max` below `min` counts as `min`.
    void setRange(float min, float max);
    float min() const { return min_; }
    float max() const { return max_; }

    float offset() const { return offset_; }
    /// Jumps there at once, clamped to the range, and stops.
    void jumpTo(float offset);
    /// Takes the offset that someone else moved the list to, unclamped; the spring brings it back in range.
    void place(float offset) { offset_ = offset; }

    /// A finger came down: the glide stops where it is.
    void press();
    /// The finger moved the list by `delta`; past an end it moves less and less.
    void drag(float delta);
    void release();
    /// A notch of the wheel: a push that glides like a flick.
    void push(float velocity);

    /// Advances by `seconds` of time.
    void step(float seconds);

    bool held() const { return held_; }
    /// Still gliding or springing back; false once it has come to rest.
    bool moving() const;
    float velocity() const { return velocity_; }

private:
    float overshoot() const;

    float min_ = 0;
    float max_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedSinceStep_ = 0;
    bool held_ = false;
};

}  // namespace ovandrel
