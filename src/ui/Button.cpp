/*
 * Turns presses and drags into taps, and paints the target widget for three states: at rest,
 * pressed and disabled. The colour at rest is kept in normal_ and tint() multiplies it afresh, so
 * tints never pile up. captureNormal() has to run before the state changes, while the widget still
 * shows its plain colour.
 */
#include "ui/Button.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "ui/TouchArea.h"
#include "ui/Widget.h"

namespace ovandrel {

void Button::awake() {
    captureNormal();
    tint();
}

void Button::captureNormal() {
    // While pressed or disabled the widget wears a tint, and reading it back then would make the
    // tinted colour the new normal.
    if (normalSet_ || pressed_ || !interactable_) return;
    if (Widget* widget = target()) normal_ = widget->color();
}

Widget* Button::target() const {
    if (Widget* chosen = target_.get()) return chosen;
    return gameObject().getComponent<Widget>();
}

void Button::setTarget(Widget& target) {
    target_ = target;
    if (!normalSet_) normal_ = target.color();
    tint();
}

void Button::setNormalColor(Color color) {
    normal_ = color;
    normalSet_ = true;
    tint();
}

void Button::setInteractable(bool interactable) {
    captureNormal();
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    if (auto* area = gameObject().getComponent<TouchArea>()) area->setEnabled(interactable);
    tint();
}

void Button::tint() {
    Widget* widget = target();
    if (!widget) return;
    if (!interactable_) {
        widget->setColor(normal_ * kDisabledTint);
    } else if (pressed_) {
        widget->setColor(normal_ * kPressedTint);
    } else {
        widget->setColor(normal_);
    }
}

void Button::onPress(bool pressed) {
    if (!interactable_) return;
    if (pressed) {
        captureNormal();
        pressed_ = true;
        travelled_ = 0;
        tint();
        return;
    }
    const bool tapped = pressed_ && travelled_ <= kTapSlop;
    pressed_ = false;
    tint();
    if (!tapped || !isActiveAndEnabled()) return;
    if (!clickSound_.empty()) Audio::instance().play(clickSound_);
    clicked.emit();
}

void Button::onDrag(Vec2 step) {
    if (!pressed_) return;
    // Adds up the path, not the distance from the start: 15 units out and 15 back make 30, past
    // the 24 of kTapSlop, and the tap is lost.
    travelled_ += magnitude(step);
    if (travelled_ > kTapSlop) {
        pressed_ = false;
        tint();
    }
}

void Button::onDisable() {
    pressed_ = false;
    tint();
}

}  // namespace ovandrel
