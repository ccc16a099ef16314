#pragma once

#include "base/Math.h"

namespace ovandrel {

/// The part of the window that the game draws in, in logical units: 1280 high, and from 720 to 960 wide as the
/// window's shape allows. Screen points have their origin at the bottom left, with y up.
class Screen {
public:
    static constexpr Vec2 kDesignSize{720, 1280};
    /// The narrowest and widest shapes that are filled; beyond them the window gets bars.
    static constexpr float kNarrowest = 9.0f / 16;
    static constexpr float kWidest = 3.0f / 4;

    static Vec2 size() { return size_; }
    static float width() { return size_.x; }
    static float height() { return size_.y; }
    /// Device pixels per logical unit.
    static float pixelScale() { return pixelScale_; }

    /// Fits the logical area into a window of `pixels`; returns the area it takes, in pixels from the top left.
    static Rect fit(Vec2 pixels);

private:
    static inline Vec2 size_ = kDesignSize;
    static inline float pixelScale_ = 1;
};

}  // namespace ovandrel
