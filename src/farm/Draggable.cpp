/*
 * Carries an object after the finger and settles it on a spot when let go. onPress() lifts it to
 * the top layer, onDrag() only records a destination, update() moves towards it at limited speed,
 * and drop() picks the landing spot. A NonStackable object is registered with TouchBackground from
 * start() to onDestroy().
 */
#include "farm/Draggable.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SortingLayers.h"
#include "farm/FarmLayers.h"
#include "farm/TouchBackground.h"

namespace ovandrel {

void Draggable::awake() {
    if (NonStackable) return;
    if (!sprites.empty() && sprites.front()) {
        oriLayer = sprites.front()->sortingLayerID();
    } else if (sprites.empty() && skeleton) {
        oriLayer = skeleton->sortingLayerID();
    }
}

void Draggable::start() {
    if (NonStackable) TouchBackground::AddNonStackable(*this);
}

void Draggable::onDestroy() {
    if (NonStackable) TouchBackground::RemoveNonStackable(*this);
}

void Draggable::setLayer(int id) {
    // Forgets the last depth step, so that InitLayer() applies even the same step again after the
    // object was lifted to the top layer.
    step_ = kNoStep;
    if (Renderer* own = skeleton.get()) {
        own->setSortingLayerID(id);
        return;
    }
    for (const Handle<Renderer>& sprite : sprites) {
        if (Renderer* each = sprite.get()) each->setSortingLayerID(id);
    }
}

// Asked every frame of every object that must not overlap, though the order changes by one swap a frame at most.
void Draggable::InitLayer(int layer) {
    if (layer == step_) return;
    const int id = SortingLayers::id(FarmLayers::step(layer));
    if (id == SortingLayers::kNone) return;
    setLayer(id);
    // Stored after setLayer(), which resets it.
    step_ = layer;
}

void Draggable::onPress(bool pressed) {
    if (!pressed) {
        drop();
        return;
    }
    pickedUp = true;
    setLayer(TouchBackground::TopLayer());
}

void Draggable::onDrag(Vec2 /*delta*/) {
    destination = TouchBackground::WorldPoint(transform().position().z);
    dragged = true;
}

void Draggable::update() {
    // With MaxSpeed 40 and a frame of 0.05 seconds, the object moves at most 2 units.
    if (dragged) transform().setPosition(moveTowards(transform().position(), destination, MaxSpeed * time().delta()));
    if (!OoBoundTriggered) return;
    // Cleared before emitting, so a listener that calls OutOfBoundTrigger() is answered in the
    // next frame.
    OoBoundTriggered = false;
    trigger.emit();
}

void Draggable::drop() {
    dragged = false;
    pickedUp = false;
    // A NonStackable object stays on the top layer until InitLayer() gives it a depth step.
    if (!NonStackable) setLayer(oriLayer);
    const Vec3 at = transform().position();
    const Vec3 spot = CanDropOnNonStackable
                          ? TouchBackground::ClosestMovableCanStack(*this, at, Rebounce, false)
                          : TouchBackground::ClosestMovableNonStack(*this, at, Rebounce, kDropTries, false);
    transform().setPosition({spot.x, spot.y, at.z});
}

}  // namespace ovandrel
