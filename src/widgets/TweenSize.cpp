/*
 * Sizes the object from the curve, then moves the timer, starting over past 1.
 */
#include "widgets/TweenSize.h"

#include "engine/GameObject.h"

namespace ovandrel {

void TweenSize::update() {
    transform().setLocalScale(Vec3(curve(timer) * baseSize));
    if (timer >= 1) timer = 0;
    timer += time().delta() * speed;
}

}  // namespace ovandrel
