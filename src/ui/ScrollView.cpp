/*
 * Moves a list by feeding touches and the wheel to motion_ and writing the distance it yields to
 * the panel. The panel's clip offset holds the real distance and other code may shift it, so
 * press(), drag(), wheel() and a gliding update() first place motion_ at scrolled().
 * refreshRange() measures the content afresh, so that rows added or removed move the ends.
 * update() also emits stoppedMoving when motion gives way to rest.
 */
#include "ui/ScrollView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/Panel.h"
#include "ui/Widget.h"

namespace ovandrel {

Panel* ScrollView::panel() const {
    return gameObject().getComponent<Panel>();
}

float ScrollView::scrolled() const {
    const Panel* clip = panel();
    if (!clip) return 0;
    return axis_ == Axis::vertical ? -clip->clipOffset().y : clip->clipOffset().x;
}

void ScrollView::scrollTo(float distance) {
    Panel* clip = panel();
    if (!clip) return;
    const float step = distance - scrolled();
    if (step == 0) return;
    Vec3 position = transform().localPosition();
    Vec2 offset = clip->clipOffset();
    if (axis_ == Axis::vertical) {
        // Position and offset take opposite shifts, which holds the visible region still:
        // scrolling from 100 to 130 raises the panel by 30 and lowers its offset by 30.
        position.y += step;
        offset.y -= step;
    } else {
        position.x -= step;
        offset.x += step;
    }
    transform().setLocalPosition(position);
    clip->setClipOffset(offset);
}

Rect ScrollView::contentBounds() const {
    const Affine toPanel = transform().localToWorld().inverse();
    bool any = false;
    Rect bounds;
    for (Widget* widget : gameObject().getComponentsInChildren<Widget>()) {
        if (&widget->gameObject() == &gameObject() || !widget->enabled()) continue;
        const Rect box = (toPanel * widget->transform().localToWorld())(widget->localRect());
        bounds = any ? bounds.united(box) : box;
        any = true;
    }
    return bounds;
}

void ScrollView::refreshRange() {
    const Panel* clip = panel();
    if (!clip) return;
    const Rect region = clip->region();
    const Rect content = contentBounds();
    if (axis_ == Axis::vertical) {
        // With a region from -200 to 200 and content from 200 down to -600, the range is 0 to 400.
        motion_.setRange(region.max.y - content.max.y, region.min.y - content.min.y);
    } else {
        motion_.setRange(content.min.x - region.min.x, content.max.x - region.max.x);
    }
}

void ScrollView::press() {
    refreshRange();
    motion_.place(scrolled());
    motion_.press();
}

void ScrollView::drag(Vec2 step) {
    const Vec3 scale = transform().lossyScale();
    // Dividing by the panel's scale gives its own units: a step of 10 at scale 0.5 becomes 20. A
    // zero scale counts as 1, to avoid dividing by it.
    const float along =
        axis_ == Axis::vertical ? step.y / (scale.y != 0 ? scale.y : 1) : -step.x / (scale.x != 0 ? scale.x : 1);
    motion_.place(scrolled());
    motion_.drag(along);
    scrollTo(motion_.offset());
}

void ScrollView::release() {
    motion_.release();
}

void ScrollView::wheel(float notches) {
    refreshRange();
    motion_.place(scrolled());
    motion_.push(-notches * kWheelSpeed);
}

float ScrollView::progress() const {
    const float span = motion_.max() - motion_.min();
    return span > 0 ? clamp01((scrolled() - motion_.min()) / span) : 0;
}

void ScrollView::resetPosition() {
    Panel* clip = panel();
    if (!clip) return;
    const Vec2 offset = clip->clipOffset();
    // Adding the offset takes back what scrollTo() moved: at a distance of 130 the offset is -130,
    // and the panel sinks by that much.
    transform().setLocalPosition(transform().localPosition() + Vec3(offset, 0));
    clip->setClipOffset(Vec2(0));
    motion_.jumpTo(0);
    motion_.place(0);
}

bool ScrollView::atEnd() const {
    // One unit of slack lets a list that rests just short of the end count as there.
    return scrolled() >= motion_.max() - 1;
}

void ScrollView::scrollToEnd() {
    refreshRange();
    motion_.jumpTo(motion_.max());
    scrollTo(motion_.offset());
}

void ScrollView::update() {
    refreshRange();
    if (!motion_.held()) {
        motion_.place(scrolled());
        motion_.step(time().unscaledDelta());
        scrollTo(motion_.offset());
    } else {
        motion_.step(time().unscaledDelta());
    }
    const bool now = moving();
    if (wasMoving_ && !now) stoppedMoving.emit();
    wasMoving_ = now;
}

}  // namespace ovandrel
