/*
 * Works out a screen point around the centre and moves the object there in its parent's space.
 */
#include "ui/Anchor.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "ui/UiRoot.h"

namespace ovandrel {

Vec2 Anchor::target() const {
    // For a size of 720 by 1280, (1, 1) gives (360, 640) plus the offset.
    return (point_ - Vec2(0.5f)) * Screen::size() + offset_;
}

void Anchor::place() {
    const Transform* parent = transform().parent();
    const Vec2 local = parent ? UiRoot::toInterface(parent->gameObject()).inverse()(target()) : target();
    const Vec3 position = transform().localPosition();
    // Runs again in `lateUpdate`, so an unchanged position is not written; z is kept.
    if (Vec2(position) != local) transform().setLocalPosition({local, position.z});
}

}  // namespace ovandrel
