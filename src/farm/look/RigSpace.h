#pragma once

#include <string>

#include "base/Math.h"
#include "farm/look/Rig.h"

namespace ovandrel {

/// From the drawings' units (y down, turns clockwise, each part placed in its parent's drawing) to the objects that
/// show a rig (y up, turns counter-clockwise, each part's object standing on its pivot).
struct RigSpace {
    /// The object that holds the parts under the one that shows the rig; its scale sets size and facing.
    static constexpr std::string_view kHolder = "rig";
    /// Depth between parts of successive order, small enough that a rig never reaches into another's depth.
    static constexpr float kDepthStep = 0.001f;

    /// Where in its parent's object a part stands when its pivot is at `at` in the parent's drawing.
    static Vec2 place(const Rig& rig, int part, Vec2 at) {
        return placeIn(rig, rig.parts[static_cast<std::size_t>(part)].parent, at);
    }

    /// Where `at` of a part's drawing lies in that part's object (the frame's for -1).
    static Vec2 placeIn(const Rig& rig, int parent, Vec2 at) {
        const Vec2 origin = parent >= 0 ? rig.parts[static_cast<std::size_t>(parent)].pivot : rig.ground;
        return {at.x - origin.x, origin.y - at.y};
    }

    /// A sprite's pivot for a point of its drawing.
    static Vec2 pivot(Vec2 at, Vec2 size) {
        return size.x > 0 && size.y > 0 ? Vec2(at.x / size.x, 1 - at.y / size.y) : Vec2(0.5f);
    }

    static float turn(float clockwiseDegrees) { return -clockwiseDegrees; }

    /// Nearer than its parent by the difference of their orders.
    static float depth(const Rig& rig, int order, int parent) {
        const int above = parent >= 0 ? rig.parts[static_cast<std::size_t>(parent)].order : 0;
        return -static_cast<float>(order - above) * kDepthStep;
    }

    /// The path of a part's object from the object that shows the rig.
    static std::string path(const Rig& rig, int part) {
        std::string result;
        for (int at = part; at >= 0; at = rig.parts[static_cast<std::size_t>(at)].parent) {
            if (!result.empty()) result.insert(0, "/");
            result.insert(0, rig.parts[static_cast<std::size_t>(at)].name);
        }
        return std::string(kHolder) + "/" + result;
    }
};

}  // namespace ovandrel
