#pragma once

#include <glm/vec4.hpp>

#include <cstddef>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "base/Signal.h"
#include "engine/Component.h"
#include "farm/Walkable.h"

namespace ovandrel {

class Camera;
class Collider;
class DoorStopper;
class Draggable;

/// The farm view's receiver of every touch that the interface does not take. A press on a farm object is handed to
/// that object with all its drag steps and its release; a drag of the ground pans the world camera with momentum,
/// bouncing back at the two ends of the farm, and a long finger travel is reported as a swipe. It also holds the
/// movable area and the objects that must not overlap, on which drop placement and depth order rest.
class TouchBackground : public Component {
public:
    /// How far the press ray reaches, world units.
    static constexpr float kRayLength = 132.0f;
    /// A finger that rested this long before lifting leaves no glide, seconds.
    static constexpr float kRestBeforeLift = 0.1f;
    /// A swipe is a travel of this share of the screen's width or height.
    static constexpr float kSwipeShare = 0.1f;
    /// The share of the screen's area whose square root a sideways-read swipe must travel.
    static constexpr float kSidewaysSwipeArea = 0.01f;
    /// The shortest time between two swipes, seconds.
    static constexpr float kSwipeCooldown = 1.0f;
    /// What is left of the travel at an end of the farm turns back at this factor.
    static constexpr float kBounceFactor = -0.2f;
    /// How far apart a retry puts two objects that must not overlap, in widths of the one in the way.
    static constexpr float kRetrySpacing = 1.1f;

    bool DragEnabled = true;
    Handle<Camera> worldCam;
    /// World units of camera travel per screen point of sideways finger travel.
    float CamSpeed = 1;
    /// The fastest camera travel, world units per second.
    float MaxSpeed = 1;
    Handle<DoorStopper> left;
    Handle<DoorStopper> right;
    /// 0 panning freely; 1 and -1 gliding back from the right or left end; 2 and -2 stopped there.
    int bounce = 0;
    /// Camera travel still to go along x; positive moves the camera right.
    float momentum = 0;
    double dragTime = 0;
    Handle<Collider> touchedObject;
    bool touched = false;
    unsigned layerMask = 1;
    int topLayer = 0;
    int draggableMinLayer = 0;
    int draggableMaxLayer = 0;
    std::size_t swapIdx = 0;
    std::vector<Handle<Collider>> MovableArea;
    std::vector<Draggable*> nonStackable;
    /// A vertical swipe: true when the finger moved down the screen.
    Signal<bool> GestureVertical;
    /// A sideways swipe: true when the finger moved left.
    Signal<bool> GestureHorizontal;
    /// Where the current swipe began; (0, 0) when none is armed.
    Vec2 tapPos{0};
    bool GestureAlwaysOn = false;
    bool UpIsRight = false;
    double cooldownTimer = 0;

    /// The farm scene's receiver, or none.
    static TouchBackground* instance() { return instance_.get(); }
    /// Makes the receiver take the touches that fall through the interface again.
    static void GetFallThrough();

    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;

    void setTouch(Collider& col);
    void unsetTouch();
    void SetDraggable(bool on);

    // Over the colliders of the movable area.
    static float MaxY();
    static float MinY();
    /// Greatest right edge, smallest left edge, greatest top edge, smallest bottom edge.
    static glm::vec4 MovableBound();

    // The objects that must not overlap, in depth order.
    static void AddNonStackable(Draggable& d);
    static void RemoveNonStackable(Draggable& d);
    static int TopLayer();

    /// A drop point for an object that may stand on others: `obj` when it lies in the movable area, else the
    /// nearest point of the area `inwards` past its edge, which also tells the object that it went out of bounds.
    static Vec3 ClosestMovableCanStack(Draggable& nonStack, Vec3 obj, float inwards, bool ignoreTrigger);
    /// The same, moved up to `ttl` times away from any other object that must not overlap it.
    static Vec3 ClosestMovableNonStack(Draggable& nonStack, Vec3 obj, float inwards, int ttl, bool ignoreTrigger);
    /// A walking target near `obj`; it cannot be walked to when it is taken by another object after `ttl` tries.
    static Walkable CloseWalkable(Draggable& nonStack, Vec3 obj, float inwards, int ttl);

    /// The world point under the finger, at the camera's depth or at `z`.
    static Vec3 WorldPoint();
    static Vec3 WorldPoint(float z);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static TouchBackground& self();
    static Vec2 touchPosition();

    void armOrHit(bool pressed);
    void testSwipe();
    void fire(Signal<bool>& gesture, bool towardsLower);
    void pan(Vec2 delta);
    void orderDepth();
    void glide();

    /// The point itself when inside the area, else the nearest edge point pushed `inwards` past it.
    Vec3 nearestInside(Vec3 point, float inwards, bool& outside) const;
    /// A point just beyond the first other object that the footprint of `nonStack` at `p` would overlap.
    bool retryPoint(Draggable& nonStack, Vec3 p, Vec3& retry) const;

    static inline Handle<TouchBackground> instance_;
};

}  // namespace ovandrel
