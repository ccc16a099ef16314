#pragma once

#include "base/Math.h"
#include "engine/MBehaviour.h"
#include "engine/Routine.h"
#include "farm/Walker.h"

namespace ovandrel {

class Draggable;
class GameObject;
class Puppet;

/// The farm character whom the player has chosen, walking the ranch: it wanders from one free spot to another and
/// rests in between, can be carried and put down as a sheep can, and shows how it feels in a bubble. It keeps no
/// sheep of its own and needs no care.
class Servant : public MBehaviour {
public:
    static constexpr int kSick = 3;
    static constexpr int kWell = 1;

    /// Puts the servant's components on a character figure, once its look is on it.
    static Servant& equip(GameObject& object, Puppet& look);

    Walker walker;
    Draggable* draggable = nullptr;
    /// The overlay shown while the figure counts as sick.
    GameObject* mask = nullptr;
    /// Seconds that the figure rests after it stops.
    float idleTime = 3;
    int status = kWell;
    /// Never set by the servant itself; a feeding or busy figure is left alone.
    bool feeding = false;
    bool busy = false;

    bool isPicked() const { return picked; }
    bool isDragged() const { return dragged; }
    /// Game time before which the walk loop leaves the figure where it is.
    double restingUntil() const { return idleTimer; }

    // Poses, as a sheep's.

    void idle();
    void walk();
    void flip() { walker.flip(); }
    void sleep();
    void feed();
    void joy();
    void bored();
    void milk();
    void Cure();

    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Routine AiLoop();
    void wander();

    bool picked = false;
    bool dragged = false;
    bool dummy = true;
    double idleTimer = -1;
    bool started = false;
};

}  // namespace ovandrel
