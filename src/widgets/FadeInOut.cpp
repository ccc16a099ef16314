/*
 * `Show`, `Hide` and `Toggle` set the direction and enable the component; `update` then moves both
 * timers between 0 and 1 and disables it once both have arrived.
 */
#include "widgets/FadeInOut.h"

#include "engine/GameObject.h"
#include "ui/Widget.h"

namespace ovandrel {

void FadeInOut::setUp() {
    if (setUp_) return;
    // The resting place is read once, before `update` moves the object; read later it could be a
    // spot half-way.
    setUp_ = true;
    if (Widget* widget = gameObject().getComponent<Widget>()) myWidget = *widget;
    origPos = transform().localPosition();
    startPos = origPos + flyInOrigin;
}

void FadeInOut::start() {
    setUp();
}

void FadeInOut::Show() {
    setUp();
    setEnabled(true);
    toShow = true;
}

void FadeInOut::Hide() {
    setUp();
    setEnabled(true);
    toShow = false;
}

void FadeInOut::Toggle() {
    setUp();
    setEnabled(true);
    toShow = !toShow;
}

void FadeInOut::update() {
    const float sign = toShow ? 1.0f : -1.0f;
    fadeInTimer = clamp01(fadeInTimer + sign * time().delta() * fadeInSpeed);
    flyInTimer = clamp01(flyInTimer + sign * time().delta() * flyInSpeed);
    if (Widget* widget = myWidget.get()) widget->setAlpha(fadeInTimer);
    transform().setLocalPosition(lerp(startPos, origPos, flyInTimer));
    const float rest = toShow ? 1.0f : 0.0f;
    // `clamp01` ends on exactly 0 or 1, so comparing the floats with == works.
    if (fadeInTimer == rest && flyInTimer == rest) setEnabled(false);
}

}  // namespace ovandrel
