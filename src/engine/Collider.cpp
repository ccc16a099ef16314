/*
 * Keeps the list of shown colliders, where each remembers its own slot and so leaves without a
 * search, and works out the world bounds of a box.
 */
#include "engine/Collider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace ovandrel {

std::vector<Collider*>& Collider::shown() {
    static std::vector<Collider*> colliders;
    return colliders;
}

void Collider::onEnable() {
    slot_ = static_cast<std::ptrdiff_t>(shown().size());
    shown().push_back(this);
}

void Collider::onDisable() {
    auto& list = shown();
    if (slot_ < 0) return;
    // Ray casts pick the nearest hit, so the order of the list does not matter.
    list[static_cast<std::size_t>(slot_)] = list.back();
    // The collider moved from the end learns its new place. If this one was the last, it is its
    // own replacement, and its slot is reset below.
    list[static_cast<std::size_t>(slot_)]->slot_ = slot_;
    list.pop_back();
    slot_ = -1;
}

Bounds BoxCollider::bounds() const {
    const Transform& place = transform();
    const Rect flat = place.localToWorld()(Rect::around(Vec2(center), Vec2(size)));
    // Without the absolute value a mirrored scale would swap near and far: a depth of 2 at scale
    // -3 gives a half of 3.
    const float zScale = std::abs(place.lossyScale().z);
    const float middle = place.transformPoint(center).z;
    const float half = size.z * zScale / 2;
    return {{flat.min, middle - half}, {flat.max, middle + half}};
}

}  // namespace ovandrel
