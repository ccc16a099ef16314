/*
 * Answers ray and sphere queries by walking every entry of Collider::all() on each call, keeping
 * no state in between. Both queries skip objects whose layer bit is outside the mask, then test
 * only the collider's bounding box. The ray query narrows to one nearest hit, while the sphere
 * query gathers all matches.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

// The distance along the ray at which it enters the box, if it does.
std::optional<float> entry(const Ray& ray, const Bounds& box) {
    // Starting at 0 rejects boxes wholly behind the origin, since their far ends up negative.
    float near = 0;
    float far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to this slab never crosses its planes, and dividing by a zero direction
        // could give NaN.
        if (std::abs(direction) < 1e-9f) {
            if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
            continue;
        }
        float low = (box.min[axis] - origin) / direction;
        float high = (box.max[axis] - origin) / direction;
        if (low > high) std::swap(low, high);
        near = std::max(near, low);
        far = std::min(far, high);
        // Spans of 2 to 4 on x and 5 to 6 on y leave near 5 beyond far 4: a miss.
        if (near > far) return std::nullopt;
    }
    return near;
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, unsigned layerMask) {
    std::optional<RaycastHit> best;
    for (Collider* each : Collider::all()) {
        if (!(each->gameObject().layerBit() & layerMask)) continue;
        const auto distance = entry(ray, each->bounds());
        // Distances count in lengths of ray.direction, so maxDistance does too; on a tie the
        // earlier collider stays.
        if (!distance || *distance > maxDistance || (best && *distance >= best->distance)) continue;
        best = RaycastHit{each, *distance, ray.at(*distance)};
    }
    return best;
}

void Physics::overlapSphere(Vec3 centre, float radius, unsigned layerMask, std::vector<Collider*>& found) {
    found.clear();
    for (Collider* each : Collider::all()) {
        if (!(each->gameObject().layerBit() & layerMask)) continue;
        const Bounds box = each->bounds();
        // Squares are compared to spare a root; a box just touching the sphere counts.
        if (squaredLength(box.closestPoint(centre) - centre) <= radius * radius) found.push_back(each);
    }
}

std::vector<Collider*> Physics::overlapSphere(Vec3 centre, float radius, unsigned layerMask) {
    std::vector<Collider*> found;
    overlapSphere(centre, radius, layerMask, found);
    return found;
}

}  // namespace ovandrel
