/*
 * Resizes an object in its parent's space, from the local scale it has when `begin` is called.
 */
#include "ui/tween/TweenScale.h"

#include "engine/GameObject.h"

namespace ovandrel {

TweenScale& TweenScale::begin(GameObject& object, float duration, Vec3 to) {
    auto* tween = object.getComponent<TweenScale>();
    if (!tween) tween = &object.addComponent<TweenScale>();
    // Taken afresh on each call, so a tween begun midway through another carries on without a
    // jump.
    tween->from = object.transform().localScale();
    tween->to = to;
    tween->setDuration(duration);
    tween->play();
    return *tween;
}

void TweenScale::apply(float t) {
    transform().setLocalScale(from + (to - from) * t);
}

}  // namespace ovandrel
