/*
 * Clamps a value and snaps it to the steps, then redraws the foreground and emits changed, but
 * only when the result differs from the last value.
 */
#include "ui/ProgressBar.h"

#include <cmath>

#include "ui/UiSprite.h"

namespace ovandrel {

void ProgressBar::awake() {
    show();
}

void ProgressBar::setForeground(Widget& foreground) {
    foreground_ = foreground;
    // The width at this moment counts as the full bar, so pass the widget before anything has cut
    // it.
    fullWidth_ = foreground.size().x;
    show();
}

void ProgressBar::setSteps(int steps) {
    steps_ = steps;
    setValue(value_);
}

void ProgressBar::setValue(float value) {
    value = clamp01(value);
    if (steps_ > 1) {
        // Five steps leave four gaps: 0.6 becomes 2.4, rounds to 2 and ends as 0.5.
        const float parts = static_cast<float>(steps_ - 1);
        value = std::round(value * parts) / parts;
    }
    if (value == value_) return;
    value_ = value;
    show();
    changed.emit(value_);
}

void ProgressBar::show() {
    Widget* widget = foreground_.get();
    if (!widget) return;
    if (auto* sprite = dynamic_cast<UiSprite*>(widget); sprite && sprite->kind() == UiSprite::Kind::filled) {
        sprite->setFillAmount(value_);
        return;
    }
    // Cut from the left: the pivot's side stays where it is.
    widget->setPivot({0, widget->pivot().y});
    widget->setSize({fullWidth_ * value_, widget->size().y});
}

}  // namespace ovandrel
