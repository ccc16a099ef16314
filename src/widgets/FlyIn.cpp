/*
 * Each enable starts a coroutine that moves the object from an offset to its resting place. The
 * kind's signal runs the same coroutine the other way, and that run ends by hiding the object.
 * Both directions share one pair of timers, so a running flight is stopped before the flight out
 * starts.
 */
#include "widgets/FlyIn.h"

#include "engine/GameObject.h"
#include "ui/Widget.h"

namespace ovandrel {

void FlyIn::setUp() {
    // The resting place is read only once, because on a later call the object may stand away from
    // it.
    if (init) return;
    init = true;
    if (Widget* widget = gameObject().getComponent<Widget>()) myWidget = *widget;
    origPos = transform().localPosition();
    startPos = origPos + flyInOrigin;
    scrollViewed = static_cast<bool>(scrollView);
}

void FlyIn::resetPos() {
    setUp();
    transform().setLocalPosition(origPos);
}

void FlyIn::onEnable() {
    setUp();
    trigger().connect(bound(&FlyIn::flyOut));
    startRoutine(fly(true));
}

void FlyIn::onDisable() {
    trigger().disconnect(bound(&FlyIn::flyOut));
}

void FlyIn::flyOut() {
    stopRoutines();
    startRoutine(fly(false));
}

Routine FlyIn::fly(bool in) {
    fadeInTimer = 0;
    flyInTimer = 0;
    if (in && scrollViewed && scrollView) scrollView->setActive(false);
    // A mover without a fade is done with it at once.
    if (!fades_) fadeInTimer = 2;
    while (fadeInTimer <= 1 || flyInTimer <= 1) {
        const float dt = time().unscaledDelta();
        // At speed 4 a timer passes 1 after about a quarter of a second; the loop lasts until the
        // slower timer has passed it.
        fadeInTimer += dt * fadeInSpeed;
        flyInTimer += dt * flyInSpeed;
        Widget* widget = myWidget.get();
        if (fades_ && widget) widget->setAlpha(in ? clamp01(fadeInTimer) : 1 - clamp01(fadeInTimer));
        transform().setLocalPosition(in ? lerp(startPos, origPos, flyInTimer) : lerp(origPos, startPos, flyInTimer));
        co_await nextFrame();
    }
    if (scrollViewed && scrollView) scrollView->setActive(in);
    if (!in) gameObject().setActive(false);
}

}  // namespace ovandrel
