/*
 * Slides an object in its parent's space, from the local position it has when `begin` is called.
 */
#include "ui/tween/TweenPosition.h"

#include "engine/GameObject.h"

namespace ovandrel {

TweenPosition& TweenPosition::begin(GameObject& object, float duration, Vec3 to) {
    auto* tween = object.getComponent<TweenPosition>();
    // A reused tween keeps its style, easing and delay; only the ends and the duration are set
    // anew.
    if (!tween) tween = &object.addComponent<TweenPosition>();
    tween->from = object.transform().localPosition();
    tween->to = to;
    tween->setDuration(duration);
    tween->play();
    return *tween;
}

void TweenPosition::apply(float t) {
    transform().setLocalPosition(from + (to - from) * t);
}

}  // namespace ovandrel
