/*
 * Turns the finger's place into a value for the progress bar, and places the thumb from that
 * value. The bar alone holds the value; lateUpdate() reads it back, so the thumb also follows
 * changes made elsewhere.
 */
#include "ui/Slider.h"

#include "engine/GameObject.h"
#include "ui/ProgressBar.h"
#include "ui/UiRoot.h"
#include "ui/Widget.h"
#include "ui/input/TouchRouter.h"

namespace ovandrel {

ProgressBar* Slider::bar() const {
    return gameObject().getComponent<ProgressBar>();
}

void Slider::onPress(bool pressed) {
    held_ = pressed;
    if (pressed) follow();
}

void Slider::onDrag(Vec2 /*step*/) {
    if (held_) follow();
}

// The value under the finger, along the length of the widget on the object.
void Slider::follow() {
    ProgressBar* progress = bar();
    const Widget* track = gameObject().getComponent<Widget>();
    if (!progress || !track) return;
    const UiRoot* root = UiRoot::of(gameObject());
    if (!root) return;
    const Vec2 finger = root->screenToInterface(TouchRouter::shared().touchPosition());
    const Vec2 local = UiRoot::toInterface(gameObject()).inverse()(finger);
    const Rect box = track->localRect();
    // On a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75. Past the ends setValue()
    // clamps the result, and a track without width gives 0.
    progress->setValue(box.size().x > 0 ? (local.x - box.min.x) / box.size().x : 0);
}

void Slider::lateUpdate() {
    Widget* thumb = thumb_.get();
    const ProgressBar* progress = bar();
    const Widget* track = gameObject().getComponent<Widget>();
    if (!thumb || !progress || !track) return;
    const Rect box = track->localRect();
    const Vec3 position = thumb->transform().localPosition();
    // The track's own units serve as the thumb's local position, so the thumb belongs directly
    // beneath the track's object.
    thumb->transform().setLocalPosition({lerp(box.min.x, box.max.x, progress->value()), position.y, position.z});
}

}  // namespace ovandrel
