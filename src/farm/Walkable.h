#pragma once

#include "base/Math.h"

namespace ovandrel {

/// A walking target that the free-spot search has looked at: where to go, and whether the spot is free to go to.
struct Walkable {
    Walkable() = default;
    Walkable(bool c, Vec3 p) : canWalk(c), position(p) {}

    bool canWalk = false;
    Vec3 position{0};
};

}  // namespace ovandrel
