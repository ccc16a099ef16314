/*
 * Computes steps, lengths, box tests and affine images as pure functions that share no state. The
 * vector helpers build on `magnitude`, and a box test on `closestPoint`.
 */
#include "base/Math.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace ovandrel {

float moveTowards(float from, float to, float step) {
    // The last step lands exactly on `to`: from 2 to 10 by 3 gives 5, 8, 10.
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = magnitude(to - from);
    // With a step of 0 or more, equal points return before the division by `distance`.
    return distance <= step ? to : from + (to - from) * (step / distance);
}

float squaredLength(Vec2 v) {
    return glm::dot(v, v);
}
float squaredLength(Vec3 v) {
    return glm::dot(v, v);
}
float magnitude(Vec2 v) {
    return glm::length(v);
}
float magnitude(Vec3 v) {
    return glm::length(v);
}

Vec2 normalized(Vec2 v) {
    return Vec2(normalized(Vec3(v, 0)));
}

Vec3 normalized(Vec3 v) {
    const float length = magnitude(v);
    return length > 0 ? v / length : Vec3(0);
}

bool Rect::contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::overlaps(const Rect& other) const {
    // Strict, so rectangles that merely share an edge do not overlap, although `contains` counts
    // edges.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that lie apart give a max below the min, which `empty()` reports as true.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::united(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

bool Bounds::contains(Vec3 point) const {
    return closestPoint(point) == point;
}

bool Bounds::intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Vec3 Bounds::closestPoint(Vec3 point) const {
    return glm::clamp(point, min, max);
}

Rect Affine::operator()(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Absolute axes add up the extents whatever the rotation: a quarter turn makes a 4 by 2
    // rectangle 2 by 4.
    return Rect::around((*this)(rect.centre()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes set first. Scaling by 2 with origin (6, 0) inverts to scaling by 0.5
    // with origin (-3, 0).
    result.origin = -result.direction(origin);
    return result;
}

}  // namespace ovandrel
