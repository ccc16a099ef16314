/*
 * Tests overlap by comparing half sizes or squared distances, so no test needs a square root. The
 * circle and rectangle forms in 3D drop z and call the 2D ones, while the hitbox test measures all
 * three axes and gates the push of AheadAndSphere.
 */
#include "farm/SimpleMath.h"

#include <cmath>

#include "farm/Hitbox.h"

namespace ovandrel {

using Check = SimpleMath::CollisonCheck;

bool Check::CircleAndRect(Vec2 circle, float radius, Vec2 rect, Vec2 size) {
    const float dx = std::abs(circle.x - rect.x);
    const float dy = std::abs(circle.y - rect.y);
    const float hx = size.x / 2;
    const float hy = size.y / 2;
    if (dx > hx + radius || dy > hy + radius) return false;
    // Past the reach test, a centre level with a side already overlaps; only a centre off a corner
    // needs the distance.
    if (dx <= hx || dy <= hy) return true;
    // A 4 by 2 rectangle at the origin and a circle of radius 1 at (3, 2) pass the reach test but
    // miss here: 1 + 1 > 1.
    return (dx - hx) * (dx - hx) + (dy - hy) * (dy - hy) <= radius * radius;
}

bool Check::CircleAndRect(Vec3 circle, float radius, Vec3 rect, Vec3 size) {
    return CircleAndRect(Vec2(circle), radius, Vec2(rect), Vec2(size));
}

bool Check::CircleAndPoint(Vec2 circle, float radius, Vec2 point) {
    return squaredLength(point - circle) < radius * radius;
}

bool Check::CircleAndPoint(Vec3 circle, float radius, Vec3 point) {
    return CircleAndPoint(Vec2(circle), radius, Vec2(point));
}

bool Check::CircleAndCircle(Vec2 circleA, float radiusA, Vec2 circleB, float radiusB) {
    const float reach = radiusA + radiusB;
    return squaredLength(circleB - circleA) < reach * reach;
}

bool Check::CircleAndCircle(Vec3 circleA, float radiusA, Vec3 circleB, float radiusB) {
    return CircleAndCircle(Vec2(circleA), radiusA, Vec2(circleB), radiusB);
}

bool Check::RectAndRect(Vec2 rectA, Vec2 sizeA, Vec2 rectB, Vec2 sizeB) {
    // Doubling the distance saves halving the sizes: two squares of size 2 with centres 2 apart
    // give 4 < 4, no overlap.
    return 2 * std::abs(rectA.y - rectB.y) < sizeA.y + sizeB.y && 2 * std::abs(rectA.x - rectB.x) < sizeA.x + sizeB.x;
}

bool Check::RectAndRect(Vec3 rectA, Vec3 sizeA, Vec3 rectB, Vec3 sizeB) {
    return RectAndRect(Vec2(rectA), Vec2(sizeA), Vec2(rectB), Vec2(sizeB));
}

bool Check::PointAndHitbox(Vec3 point, const Hitbox& hitbox, const Transform& trans) {
    if (!hitbox.isSphere) return false;
    const float radius = hitbox.realSize(trans).x;
    return squaredLength(point - hitbox.realCenter(trans)) < radius * radius;
}

Vec3 SimpleMath::AvoidanceVector::AheadAndSphere(Vec3 point, const Hitbox& hitbox, const Transform& trans) {
    if (!Check::PointAndHitbox(point, hitbox, trans)) return Vec3(0);
    return normalized(point - hitbox.realCenter(trans)) * hitbox.realSize(trans).x;
}

}  // namespace ovandrel
