/*
 * Tests two actors for overlap in the plane, taking centre and size from the hitbox and the
 * current transform at each call. For a circle, only the x of its size is used.
 */
#include "farm/Actor.h"

#include "engine/GameObject.h"
#include "farm/SimpleMath.h"

namespace ovandrel {

Vec3 Actor::Center() const {
    return hitbox.realCenter(transform());
}

Vec3 Actor::Size() const {
    return hitbox.realSize(transform());
}

bool Actor::Collide(const Actor& target) const {
    using Check = SimpleMath::CollisonCheck;
    if (hitbox.isSphere == target.hitbox.isSphere) {
        return hitbox.isSphere ? Check::CircleAndCircle(Center(), Size().x, target.Center(), target.Size().x)
                               : Check::RectAndRect(Center(), Size(), target.Center(), target.Size());
    }
    // Exactly one of the two is a sphere here, so a.Collide(b) and b.Collide(a) make the same
    // check with the same arguments.
    const Actor& sphere = hitbox.isSphere ? *this : target;
    const Actor& box = hitbox.isSphere ? target : *this;
    return Check::CircleAndRect(sphere.Center(), sphere.Size().x, box.Center(), box.Size());
}

}  // namespace ovandrel
