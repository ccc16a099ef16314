#pragma once

#include "engine/MBehaviour.h"
#include "farm/Hitbox.h"

namespace ovandrel {

/// A scene object with a hitbox that can tell whether it overlaps another one in the plane.
class Actor : public MBehaviour {
public:
    Hitbox hitbox;
    float hitpoint = 0;

    Vec3 Center() const;
    Vec3 Size() const;

    bool Collide(const Actor& target) const;
};

}  // namespace ovandrel
