#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ovandrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kPi = 3.14159265358979f;

constexpr float clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// The value `t` of the way from `a` to `b`; `t` is clamped to 0..1.
template <class T>
constexpr T lerp(const T& a, const T& b, float t) {
    return t >= 1 ? b : a + (b - a) * clamp01(t);
}

/// `from` moved towards `to` by at most `step`.
float moveTowards(float from, float to, float step);
Vec3 moveTowards(Vec3 from, Vec3 to, float step);

float squaredLength(Vec2 v);
float squaredLength(Vec3 v);
float magnitude(Vec2 v);
float magnitude(Vec3 v);

/// The same direction with length 1; the zero vector stays zero.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const;
    bool overlaps(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An upright box in space. Its faces belong to it.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds around(Vec3 centre, Vec3 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) / 2.0f; }
    Rect rect() const { return {Vec2(min), Vec2(max)}; }
    bool contains(Vec3 point) const;
    bool intersects(const Bounds& other) const;
    Vec3 closestPoint(Vec3 point) const;
};

/// A map of the plane that scales, rotates and moves.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 operator()(Vec2 point) const { return direction(point) + origin; }

    /// The smallest upright rectangle around the image of `rect`.
    Rect operator()(const Rect& rect) const;

    /// `inner` first, then this map.
    Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// The way back; a map that flattens the plane goes back to its origin.
    Affine inverse() const;
};

}  // namespace ovandrel
