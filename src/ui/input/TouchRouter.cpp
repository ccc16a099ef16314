/*
 * Turns input events into calls on the object, list and text input they concern. A press fixes its
 * target and any list above it; later moves go to those two without another hit test, until
 * release clears them. Keyboard focus is separate and outlasts the press, and the wheel goes by
 * the last known position.
 */
#include "ui/input/TouchRouter.h"

#include "engine/Input.h"
#include "ui/ScrollView.h"
#include "ui/TextInput.h"
#include "ui/Tooltip.h"
#include "ui/UiRoot.h"

namespace ovandrel {

TouchRouter& TouchRouter::shared() {
    static TouchRouter router;
    return router;
}

void TouchRouter::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::press: press(event.position); break;
        case Kind::move: down_ ? moveTo(event.position) : hover(event.position); break;
        case Kind::release:
            // The last stretch of travel is delivered as a drag before the press ends.
            moveTo(event.position);
            release();
            break;
        case Kind::wheel: wheel(event.delta.y); break;
        case Kind::key:
            if (focused_) focused_->key(event.key);
            break;
        case Kind::text:
        case Kind::paste:
            if (focused_) focused_->type(event.text);
            break;
        case Kind::composition:
            if (focused_) focused_->compose(event.text);
            break;
        default: break;
    }
}

void TouchRouter::press(Vec2 screen) {
    // A press that is still open is ended first, so its target gets its release before a new one
    // is chosen.
    if (down_) release();
    position_ = screen;
    down_ = true;
    Tooltip::hide();
    GameObject* hit = UiRoot::hitTest(screen);
    // Compares the object hit, not the fall-through receiver, so a press on empty space also takes
    // the keyboard away.
    if (focused_ && hit != &focused_->gameObject()) focus(nullptr);
    scrolling_ = hit ? hit->getComponentInParent<ScrollView>() : nullptr;
    pressed_ = hit ? hit : fallThrough_.get();
    if (scrolling_) scrolling_->press();
    if (GameObject* target = pressed_.get()) target->send(&Component::onPress, true);
}

void TouchRouter::moveTo(Vec2 screen) {
    const Vec2 step = screen - position_;
    const Vec2 from = position_;
    position_ = screen;
    if (!down_ || step == Vec2(0)) return;
    if (ScrollView* list = scrolling_.get()) {
        if (const UiRoot* root = UiRoot::of(list->gameObject())) {
            // Both points are converted before subtracting, so the list gets its movement in
            // interface units; onDrag below gets screen points.
            list->drag(root->screenToInterface(screen) - root->screenToInterface(from));
        }
    }
    // Read from the handle only now, so a reset() during the list's drag leaves no target.
    if (GameObject* target = pressed_.get()) target->send(&Component::onDrag, step);
}

void TouchRouter::release() {
    if (!down_) return;
    down_ = false;
    if (ScrollView* list = scrolling_.get()) list->release();
    scrolling_ = nullptr;
    GameObject* target = pressed_.get();
    // Cleared before the target is told, so a new press begun inside its handler is not wiped
    // afterwards.
    pressed_ = nullptr;
    if (target) target->send(&Component::onPress, false);
}

void TouchRouter::wheel(float lines) {
    GameObject* hit = UiRoot::hitTest(position_);
    if (auto* list = hit ? hit->getComponentInParent<ScrollView>() : nullptr) list->wheel(lines);
}

void TouchRouter::focus(TextInput* input) {
    TextInput* previous = focused_.get();
    if (previous == input) return;
    // Set before either input is told, so asking for the same focus again from focusChanged
    // returns at once.
    focused_ = input;
    if (previous) previous->focusChanged(false);
    if (input) input->focusChanged(true);
}

void TouchRouter::reset() {
    // Focus, pointer position and the fall-through receiver stay as they are.
    down_ = false;
    pressed_ = nullptr;
    scrolling_ = nullptr;
}

}  // namespace ovandrel
