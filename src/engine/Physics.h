#pragma once

#include <optional>
#include <vector>

#include "base/Math.h"
#include "engine/Camera.h"

namespace ovandrel {

class Collider;

/// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point{0};
};

/// Searches among the colliders that can be found now, by the bit masks of their objects' layers.
class Physics {
public:
    static constexpr unsigned kAllLayers = ~0u;

    /// The nearest collider that the ray meets within `maxDistance`; a ray that starts inside a box meets it at once.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, unsigned layerMask = kAllLayers);

    /// The colliders whose boxes come within `radius` of `centre`, into `found` (emptied first).
    static void overlapSphere(Vec3 centre, float radius, unsigned layerMask, std::vector<Collider*>& found);
    static std::vector<Collider*> overlapSphere(Vec3 centre, float radius, unsigned layerMask = kAllLayers);
};

}  // namespace ovandrel
