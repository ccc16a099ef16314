/*
 * Turns touches that fall through to the farm view into presses on farm objects, swipe signals and
 * camera momentum, and finds drop points and walking targets. A press casts a ray and holds the
 * collider it hits, or arms a swipe at tapPos; drags then go to the held object or through
 * testSwipe and pan. Pan only changes momentum, which glide spends frame by frame while
 * DragEnabled is set. The searches keep a point within MovableArea and test it against
 * nonStackable, the list that orderDepth sorts.
 */
#include "farm/TouchBackground.h"

#include <algorithm>
#include <stdexcept>

#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "farm/DoorStopper.h"
#include "farm/Draggable.h"
#include "ui/input/TouchRouter.h"

namespace ovandrel {

TouchBackground& TouchBackground::self() {
    if (TouchBackground* found = instance_.get()) return *found;
    throw std::logic_error("the farm view has no touch receiver");
}

Vec2 TouchBackground::touchPosition() {
    return TouchRouter::shared().touchPosition();
}

void TouchBackground::awake() {
    instance_ = this;
}

void TouchBackground::start() {
    TouchRouter::shared().setFallThrough(&gameObject());
}

void TouchBackground::onDestroy() {
    TouchRouter& router = TouchRouter::shared();
    if (router.fallThrough() == &gameObject()) router.setFallThrough(nullptr);
}

void TouchBackground::GetFallThrough() {
    TouchRouter::shared().setFallThrough(&self().gameObject());
}

// Press and release.

void TouchBackground::onPress(bool pressed) {
    // A press that hits an object returns without arming a swipe, unless GestureAlwaysOn is set.
    // One that hits nothing goes on to the end and stores tapPos.
    if (!touched && pressed && worldCam) {
        const Ray ray = worldCam->screenPointToRay(touchPosition());
        if (const auto hit = Physics::raycast(ray, kRayLength, layerMask)) {
            setTouch(*hit->collider);
            if (!GestureAlwaysOn) return;
        }
    } else if (!pressed) {
        // dragTime is when pan last took a step, so a finger held still for 0.2 s before lifting
        // stops the glide, while 0.05 s lets it run on.
        if (time().now() - dragTime > kRestBeforeLift) momentum = 0;
        unsetTouch();
        return;
    }
    tapPos = touchPosition();
}

void TouchBackground::setTouch(Collider& col) {
    touchedObject = &col;
    touched = true;
    col.gameObject().send(&Component::onPress, true);
}

void TouchBackground::unsetTouch() {
    if (!touched) return;
    if (Collider* held = touchedObject.get()) held->gameObject().send(&Component::onPress, false);
    touchedObject = nullptr;
    touched = false;
}

// Clears momentum both ways: pan goes on adding to it while dragging is off, and that travel would
// be spent when dragging comes back on.
void TouchBackground::SetDraggable(bool on) {
    DragEnabled = on;
    momentum = 0;
}

// Drag steps: the held object, swipes, then the pan.

void TouchBackground::onDrag(Vec2 delta) {
    if (touched) {
        if (Collider* held = touchedObject.get()) held->gameObject().send(&Component::onDrag, delta);
        if (!GestureAlwaysOn) return;
    }
    if (tapPos != Vec2(0)) testSwipe();
    pan(delta);
}

void TouchBackground::testSwipe() {
    const Vec2 d = touchPosition() - tapPos;
    const float w = Screen::width();
    const float h = Screen::height();
    if (d.x * d.x < d.y * d.y) {
        // A mostly vertical travel is read here as a sideways one, its direction taken from the
        // smaller x part. On a 1000 by 500 screen the limit is 0.01 * 500000 = 5000 squared, about
        // 71 points.
        if (UpIsRight) {
            if (d.x != 0 && squaredLength(d) > kSidewaysSwipeArea * w * h) fire(GestureHorizontal, d.x < 0);
        } else if (d.y > kSwipeShare * h) {
            fire(GestureVertical, false);
        } else if (d.y < -kSwipeShare * h) {
            fire(GestureVertical, true);
        }
    } else if (d.x > kSwipeShare * w) {
        fire(GestureHorizontal, false);
    } else if (d.x < -kSwipeShare * w) {
        fire(GestureHorizontal, true);
    }
}

void TouchBackground::fire(Signal<bool>& gesture, bool towardsLower) {
    const double now = time().now();
    // A swipe refused here keeps tapPos, so the same drag can still fire after the cooldown. One
    // that fires clears it, and no other follows until a press arms it again.
    if (now - cooldownTimer <= kSwipeCooldown) return;
    cooldownTimer = now;
    tapPos = Vec2(0);
    gesture.emit(towardsLower);
}

void TouchBackground::pan(Vec2 delta) {
    if (bounce == -2) {
        if (delta.x > 0) return;
        bounce = 0;
    }
    if (bounce == 2) {
        if (delta.x < 0) return;
        bounce = 0;
    }
    // A positive product means the finger has turned against the glide, so the old travel is
    // dropped. With CamSpeed 1 and momentum 3, a delta.x of 2 gives -2, while -2 adds up to 5.
    if (momentum * delta.x > 0) momentum = 0;
    momentum -= CamSpeed * delta.x;
    dragTime = time().now();
}

// Every frame.

void TouchBackground::update() {
    orderDepth();
    if (DragEnabled && momentum != 0) glide();
}

void TouchBackground::glide() {
    const bool rightEnd = right && right->stop;
    const bool leftEnd = left && left->stop;
    // Momentum 5 at the right end becomes -1, which sends the camera back; the changed sign keeps
    // this branch from scaling it again next frame.
    if (momentum > 0 && rightEnd && bounce <= 1) {
        bounce = 1;
        momentum *= kBounceFactor;
    } else if (momentum < 0 && leftEnd && bounce >= -1) {
        bounce = -1;
        momentum *= kBounceFactor;
    }
    float step = 0;
    // Once the camera is back off the stop, the rest of the bounce is dropped, and 2 makes pan
    // ignore drags towards that end.
    if (bounce == 1 && !rightEnd) {
        bounce = 2;
        momentum = 0;
    } else if (bounce == -1 && !leftEnd) {
        bounce = -2;
        momentum = 0;
    } else {
        // Momentum is distance still to go, not speed: with 5 left and a limit of 3 a frame, the
        // camera moves 3, then 2.
        const float most = MaxSpeed * time().delta();
        step = std::clamp(momentum, -most, most);
    }
    if (worldCam) worldCam->transform().translate({step, 0, 0});
    momentum -= step;
}

void TouchBackground::orderDepth() {
    // Compares one neighbouring pair a frame, a bubble sort spread over time that brings greater y
    // to the front, so objects lower down get higher layers. The index is checked first because
    // removals can shrink the list.
    if (nonStackable.size() >= 2) {
        if (swapIdx + 1 >= nonStackable.size()) swapIdx = 0;
        Draggable*& upper = nonStackable[swapIdx];
        Draggable*& lower = nonStackable[swapIdx + 1];
        if (!upper->isDragged() && !lower->isDragged() &&
            upper->transform().position().y < lower->transform().position().y) {
            std::swap(upper, lower);
        }
        ++swapIdx;
    }
    for (std::size_t i = 0; i < nonStackable.size(); ++i) {
        if (nonStackable[i]->isDragged()) continue;
        nonStackable[i]->InitLayer(std::min(draggableMaxLayer, static_cast<int>(i) + draggableMinLayer));
    }
}

// The movable area.

namespace {

Bounds areaBounds(const Handle<Collider>& area) {
    if (!area) throw std::logic_error("a collider of the movable area is gone");
    return area->bounds();
}

// The corners of all the area's boxes together: greatest right, smallest left, greatest top, smallest bottom.
glm::vec4 areaEdges(const std::vector<Handle<Collider>>& areas) {
    if (areas.empty()) throw std::logic_error("the farm has no movable area");
    const Bounds first = areaBounds(areas.front());
    glm::vec4 edges{first.max.x, first.min.x, first.max.y, first.min.y};
    for (std::size_t i = 1; i < areas.size(); ++i) {
        const Bounds each = areaBounds(areas[i]);
        edges = {std::max(edges.x, each.max.x), std::min(edges.y, each.min.x), std::max(edges.z, each.max.y),
                 std::min(edges.w, each.min.y)};
    }
    return edges;
}

}  // namespace

float TouchBackground::MaxY() {
    return MovableBound().z;
}

float TouchBackground::MinY() {
    return MovableBound().w;
}

glm::vec4 TouchBackground::MovableBound() {
    return areaEdges(self().MovableArea);
}

Vec3 TouchBackground::nearestInside(Vec3 point, float inwards, bool& outside) const {
    if (MovableArea.empty()) throw std::logic_error("the farm has no movable area");
    outside = false;
    for (const auto& area : MovableArea) {
        if (areaBounds(area).contains(point)) return point;
    }
    outside = true;
    Vec3 closest = areaBounds(MovableArea.front()).closestPoint(point);
    for (std::size_t i = 1; i < MovableArea.size(); ++i) {
        const Vec3 candidate = areaBounds(MovableArea[i]).closestPoint(point);
        if (squaredLength(candidate - point) < squaredLength(closest - point)) closest = candidate;
    }
    const Vec3 toEdge = closest - point;
    // Goes the whole way to the edge and then `inwards` further on the same line: from x = -3 to
    // an edge at 0, 0.5 inwards ends at 0.5.
    return point + normalized(toEdge) * (magnitude(toEdge) + inwards);
}

bool TouchBackground::retryPoint(Draggable& nonStack, Vec3 p, Vec3& retry) const {
    Collider* own = nonStack.footprint();
    if (!own) throw std::logic_error("an object that must not overlap others has no collider");
    const Bounds candidate = Bounds::around(p, own->bounds().size());
    for (Draggable* other : nonStackable) {
        if (other == &nonStack) continue;
        Collider* theirs = other->footprint();
        if (!theirs || !theirs->bounds().intersects(candidate)) continue;
        // The offset starts from p in a random direction, 2.2 units for an obstacle 2 wide. The
        // result is untested, so the callers put it through their search again.
        const Vec2 u = normalized(Random::game().insideUnitCircle());
        const float reach = kRetrySpacing * theirs->bounds().size().x;
        retry = {p.x + u.x * reach, p.y + u.y * reach, p.z};
        return true;
    }
    return false;
}

// The non-stackable objects and the free-spot searches.

void TouchBackground::AddNonStackable(Draggable& d) {
    // The list holds plain pointers that orderDepth follows every frame, so an object has to be
    // removed before it is destroyed.
    TouchBackground& background = self();
    const int count = static_cast<int>(background.nonStackable.size());
    d.InitLayer(std::min(background.draggableMinLayer + count, background.draggableMaxLayer));
    background.nonStackable.push_back(&d);
}

void TouchBackground::RemoveNonStackable(Draggable& d) {
    if (TouchBackground* background = instance_.get()) std::erase(background->nonStackable, &d);
}

int TouchBackground::TopLayer() {
    return self().topLayer;
}

Vec3 TouchBackground::ClosestMovableCanStack(Draggable& nonStack, Vec3 obj, float inwards, bool ignoreTrigger) {
    bool outside = false;
    const Vec3 p = self().nearestInside(obj, inwards, outside);
    if (outside && !ignoreTrigger) nonStack.OutOfBoundTrigger();
    return p;
}

Vec3 TouchBackground::ClosestMovableNonStack(Draggable& nonStack, Vec3 obj, float inwards, int ttl,
                                             bool ignoreTrigger) {
    const Vec3 p = ClosestMovableCanStack(nonStack, obj, inwards, ignoreTrigger);
    // ttl counts the overlap tests left. At 0 the point is returned untested, so a drop may still
    // overlap another object.
    if (ttl <= 0) return p;
    Vec3 retry;
    if (self().retryPoint(nonStack, p, retry)) {
        return ClosestMovableNonStack(nonStack, retry, inwards, ttl - 1, ignoreTrigger);
    }
    return p;
}

Walkable TouchBackground::CloseWalkable(Draggable& nonStack, Vec3 obj, float inwards, int ttl) {
    // Unlike the drop search, running out of tries is reported as a refusal, with a point not
    // brought into the area.
    if (ttl <= 0) return {false, obj};
    bool outside = false;
    const Vec3 p = self().nearestInside(obj, inwards, outside);
    Vec3 retry;
    if (self().retryPoint(nonStack, p, retry)) return CloseWalkable(nonStack, retry, inwards, ttl - 1);
    return {true, p};
}

Vec3 TouchBackground::WorldPoint() {
    const TouchBackground& background = self();
    if (!background.worldCam) throw std::logic_error("the farm view has no world camera");
    return background.worldCam->screenToWorldPoint({touchPosition(), 0});
}

Vec3 TouchBackground::WorldPoint(float z) {
    const Vec3 point = WorldPoint();
    return {point.x, point.y, z};
}

}  // namespace ovandrel
