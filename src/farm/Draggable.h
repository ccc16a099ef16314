#pragma once

#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "base/Signal.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

class Collider;
class Renderer;

/// Lets the player pick an object of the farm up, carry it with the finger and drop it on the nearest allowed spot.
/// An object that must not overlap others also takes its depth on the screen from its height.
class Draggable : public MBehaviour {
public:
    /// The fastest the object follows the finger, world units per second.
    float MaxSpeed = 1;
    /// How far inside the movable area a drop outside it lands, world units.
    float Rebounce = 3;
    /// How often a drop moves away from another object before it settles where it is.
    static constexpr int kDropTries = 8;
    std::vector<Handle<Renderer>> sprites;
    /// The renderer of a skeletal animation; when set it takes every layer change in place of `sprites`.
    Handle<Renderer> skeleton;
    Vec3 destination{0};
    bool dragged = false;
    bool pickedUp = false;
    bool NonStackable = false;
    bool CanDropOnNonStackable = false;
    int oriLayer = 0;
    bool OoBoundTriggered = false;
    /// Run in the object's next frame after a drop or search left the movable area.
    GenericTrigger trigger;

    bool isDragged() const { return pickedUp; }

    /// Puts the object on the depth step `layer`.
    void InitLayer(int layer);
    void AddListener(const GenericTrigger::Listener& listener) { trigger.connect(listener); }
    void RemoveListener(const GenericTrigger::Listener& listener) { trigger.disconnect(listener); }
    void OutOfBoundTrigger() { OoBoundTriggered = true; }

    /// The collider whose box is the object's footprint in the free-spot searches.
    Collider* footprint() { return collider(); }

    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void setLayer(int id);
    void drop();

    static constexpr int kNoStep = -1;
    // The depth step that the sprites were last put on, while nothing else has moved them since.
    int step_ = kNoStep;
};

}  // namespace ovandrel
