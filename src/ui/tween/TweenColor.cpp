/*
 * Blends the colour of the widget on the object, starting from the colour it has when `begin` is
 * called.
 */
#include "ui/tween/TweenColor.h"

#include "engine/GameObject.h"
#include "ui/Widget.h"

namespace ovandrel {

TweenColor& TweenColor::begin(GameObject& object, float duration, Color to) {
    auto* tween = object.getComponent<TweenColor>();
    if (!tween) tween = &object.addComponent<TweenColor>();
    // Without a widget `from` keeps its earlier value, and `apply` then has nothing to tint.
    if (const auto* widget = object.getComponent<Widget>()) tween->from = widget->color();
    tween->to = to;
    tween->setDuration(duration);
    tween->play();
    return *tween;
}

void TweenColor::apply(float t) {
    if (auto* widget = gameObject().getComponent<Widget>()) widget->setColor(from + (to - from) * t);
}

}  // namespace ovandrel
