#pragma once

#include "base/Math.h"

namespace ovandrel {

class Transform;
struct Hitbox;

/// Overlap tests between circles, rectangles and points in the plane, and the push out of a spherical hitbox.
/// Rectangles are given by their centre and full size; the 3D forms look at x and y only.
class SimpleMath {
public:
    struct CollisonCheck {
        /// Touching counts.
        static bool CircleAndRect(Vec2 circle, float radius, Vec2 rect, Vec2 size);
        static bool CircleAndRect(Vec3 circle, float radius, Vec3 rect, Vec3 size);
        static bool CircleAndPoint(Vec2 circle, float radius, Vec2 point);
        static bool CircleAndPoint(Vec3 circle, float radius, Vec3 point);
        /// Touching does not count.
        static bool CircleAndCircle(Vec2 circleA, float radiusA, Vec2 circleB, float radiusB);
        static bool CircleAndCircle(Vec3 circleA, float radiusA, Vec3 circleB, float radiusB);
        /// Shared edges do not count.
        static bool RectAndRect(Vec2 rectA, Vec2 sizeA, Vec2 rectB, Vec2 sizeB);
        static bool RectAndRect(Vec3 rectA, Vec3 sizeA, Vec3 rectB, Vec3 sizeB);
        /// In space, and only for a spherical hitbox; a box never holds a point here.
        static bool PointAndHitbox(Vec3 point, const Hitbox& hitbox, const Transform& trans);
    };

    struct AvoidanceVector {
        /// From the centre of a spherical hitbox towards a point strictly inside it, as long as the radius; zero
        /// otherwise.
        static Vec3 AheadAndSphere(Vec3 point, const Hitbox& hitbox, const Transform& trans);
    };
};

}  // namespace ovandrel
