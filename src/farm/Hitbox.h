#pragma once

#include "base/Math.h"

namespace ovandrel {

class Transform;

/// A hit shape that travels and scales with its owner: a circle in the plane, or an upright box.
struct Hitbox {
    bool isSphere = false;
    /// The centre's offset from the owner, before scaling.
    Vec3 Center{0};
    /// A box's full extent on each axis; a sphere's radius in x.
    Vec3 Size{0};

    // Scaled uniformly by the owner's own scale in x.
    Vec3 realCenter(const Transform& t) const;
    Vec3 realSize(const Transform& t) const;
};

}  // namespace ovandrel
