/*
 * Turns a shape's local centre and size into world values, ignoring the owner's rotation.
 */
#include "farm/Hitbox.h"

#include "engine/GameObject.h"

namespace ovandrel {

Vec3 Hitbox::realCenter(const Transform& t) const {
    return t.position() + Center * t.localScale().x;
}

Vec3 Hitbox::realSize(const Transform& t) const {
    return Size * t.localScale().x;
}

}  // namespace ovandrel
