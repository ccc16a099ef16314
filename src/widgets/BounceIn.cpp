/*
 * Plays a fade and a scale animation each time the object is enabled, and hides the scroll view
 * until both are done.
 */
#include "widgets/BounceIn.h"

#include "engine/GameObject.h"
#include "ui/Widget.h"

namespace ovandrel {

void BounceIn::resetPos() {
    transform().setLocalScale(Vec3(1));
}

void BounceIn::onEnable() {
    if (!init) {
        init = true;
        // Looked up on the first enable only; without a widget the object still scales but does
        // not fade.
        if (Widget* widget = gameObject().getComponent<Widget>()) myWidget = *widget;
    }
    startRoutine(bounce());
}

Routine BounceIn::bounce() {
    fadeInTimer = 0;
    BounceTimer = 0;
    if (scrollView) scrollView->setActive(false);
    // Runs until the slower timer passes 1, so both speeds must be positive: a timer stuck at 0
    // would keep the loop going and the scroll view hidden.
    while (fadeInTimer <= 1 || BounceTimer <= 1) {
        fadeInTimer += time().delta() * fadeInSpeed;
        BounceTimer += time().delta() * BounceInSpeed;
        // Clamped because the fade timer keeps growing past 1 while the bounce is still running.
        if (Widget* widget = myWidget.get()) widget->setAlpha(clamp01(fadeInTimer));
        transform().setLocalScale(Vec3(BounceCurve(BounceTimer)));
        co_await nextFrame();
    }
    if (scrollView) scrollView->setActive(true);
}

}  // namespace ovandrel
