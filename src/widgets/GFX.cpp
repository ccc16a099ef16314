/*
 * Counts `lifeTime` down in game time and hides the object at zero; each setup or enable refills
 * the count.
 */
#include "widgets/GFX.h"

#include "engine/GameObject.h"

namespace ovandrel {

void GFX::Setup(Vec3 position) {
    life_ = lifeTime;
    transform().setPosition(position);
    gameObject().setActive(true);
}

void GFX::update() {
    life_ -= time().delta();
    if (life_ <= 0) gameObject().setActive(false);
}

}  // namespace ovandrel
