#pragma once

#include "base/Math.h"

namespace ovandrel {

/// How the interface's logical screen of 720 by 1280 units lies on the window. Wider windows show more units across,
/// up to 3:4; beyond that, and for windows narrower than 9:16, the rest of the window is bars. Interface space has
/// its origin at the screen's centre, x to the right and y up.
class UiScreen {
public:
    static constexpr Vec2 kLayout{720, 1280};
    static constexpr float kWidestAspect = 3.0f / 4;

    /// The window's size in pixels, and in the points that mouse positions are given in (they differ on dense
    /// screens). Until it is told, the screen is the layout at one pixel a unit.
    static void resize(Vec2 pixels, Vec2 points);
    static void resize(Vec2 pixels) { resize(pixels, pixels); }

    static Vec2 windowPixels();
    static float pixelsPerUnit();
    /// The visible part of the interface, in units.
    static Vec2 visibleSize();
    /// The visible part in window pixels, from the top left; outside it lie the bars.
    static Rect viewport();

    /// From window points (top left origin, y down), as mouse events give them, to interface units.
    static Vec2 pointsToUnits(Vec2 points);
    /// Between interface units and window pixels from the top left.
    static Vec2 unitsToPixels(Vec2 units);
    static Vec2 pixelsToUnits(Vec2 pixels);
    /// Window pixels from the top left to screen pixels from the bottom left, y up, as touch handlers read them.
    static Vec2 pixelsFromBottom(Vec2 pixels);
    /// The inverse of `pixelsFromBottom`, from screen pixels to interface units.
    static Vec2 screenToUnits(Vec2 screen);
    static Vec2 unitsToScreen(Vec2 units);
};

}  // namespace ovandrel
