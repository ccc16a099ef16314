/*
 * Fades an object through its panel or, failing that, its widget. `begin` reads the present alpha
 * as the starting value and plays; the base class then calls `apply` with the eased position.
 */
#include "ui/tween/TweenAlpha.h"

#include "engine/GameObject.h"
#include "ui/Panel.h"
#include "ui/Widget.h"

namespace ovandrel {

float TweenAlpha::alphaOf(const GameObject& object) {
    // The panel is asked first here and in `apply`; the two orders must match, or a fade would
    // start from one component's alpha and change another's.
    if (const auto* panel = object.getComponent<Panel>()) return panel->alpha();
    if (const auto* widget = object.getComponent<Widget>()) return widget->alpha();
    return 1;
}

TweenAlpha& TweenAlpha::begin(GameObject& object, float duration, float to) {
    auto* tween = object.getComponent<TweenAlpha>();
    if (!tween) tween = &object.addComponent<TweenAlpha>();
    // Read before `play`, which applies `from` at once.
    tween->from = alphaOf(object);
    tween->to = to;
    tween->setDuration(duration);
    tween->play();
    return *tween;
}

void TweenAlpha::apply(float t) {
    const float alpha = from + (to - from) * t;
    if (auto* panel = gameObject().getComponent<Panel>()) {
        panel->setAlpha(alpha);
    } else if (auto* widget = gameObject().getComponent<Widget>()) {
        widget->setAlpha(alpha);
    }
}

}  // namespace ovandrel
