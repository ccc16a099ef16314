/*
 * Enabling resets timer and scale; updates then interpolate until the timer reaches 1, after 1 /
 * `speed` seconds.
 */
#include "widgets/ScaleTweener.h"

#include "engine/GameObject.h"

namespace ovandrel {

void ScaleTweener::onEnable() {
    timer = 0;
    transform().setLocalScale(start);
}

void ScaleTweener::update() {
    if (timer >= 1) return;
    timer += time().delta() * speed;
    transform().setLocalScale(lerp(start, end, timer));
}

}  // namespace ovandrel
