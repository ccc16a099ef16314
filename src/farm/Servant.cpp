#include "farm/Servant.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "farm/Creature.h"
#include "farm/Draggable.h"
#include "farm/SheepEmo.h"
#include "farm/TouchBackground.h"
#include "farm/look/Puppet.h"

namespace ovandrel {
namespace {

// The figure's footprint on the ground, about its feet, in world units, and its pace.
constexpr Stance kStance{.footprint{1.3f, 2.2f, 1}, .footprintCentre{0, 1.1f, 0}, .walkingSpeed = 1.1f};
// The bubble's layout sits over a sheep's head; a figure stands taller.
constexpr Vec3 kBubbleLift{0, 0.6f, 0};

}  // namespace

Servant& Servant::equip(GameObject& object, Puppet& look) {
    Engine::Batch wiring;
    // Touched as a sheep is; the feed passes it by, since it is no sheep.
    return addCreature<Servant>(object, look, kStance);
}

void Servant::idle() {
    walker.state = AiState::idle;
    walker.show(Walker::kNoFlag);
    idleTimer = time().now() + idleTime;
}

void Servant::walk() {
    walker.pose(AiState::walk, Walker::kWalk, EmoState::none);
}

void Servant::sleep() {
    if (dummy) {
        idle();
        return;
    }
    walker.state = AiState::sleep;
    walker.show(Walker::kSleep);
}

void Servant::feed() {
    walker.pose(AiState::feed, Walker::kFeed, EmoState::happy);
}

void Servant::joy() {
    walker.gesture(Walker::kJoy, EmoState::happy);
}

void Servant::bored() {
    walker.gesture(Walker::kJoy, EmoState::sad);
}

void Servant::milk() {
    walker.gesture(Walker::kJoy, EmoState::none);
}

void Servant::Cure() {
    status = kWell;
    if (mask) mask->setActive(false);
}

void Servant::start() {
    walker.addBubble(transform(), kBubbleLift);
    if (status == kSick && mask) mask->setActive(true);
    startRoutine(AiLoop());
    started = true;
}

// A figure that is not chosen is hidden; while hidden it holds no ground and its walk rests.
void Servant::onEnable() {
    if (!started) return;
    if (draggable && TouchBackground::instance()) TouchBackground::AddNonStackable(*draggable);
    startRoutine(AiLoop());
}

void Servant::onDisable() {
    if (draggable) TouchBackground::RemoveNonStackable(*draggable);
}

Routine Servant::AiLoop() {
    for (;;) {
        if (!picked && !feeding && time().now() >= idleTimer) wander();
        co_await seconds(Walker::pause());
    }
}

void Servant::wander() {
    if (!draggable || !walker.chooseWander(transform().position(), *draggable)) {
        idle();
        return;
    }
    walk();
}

void Servant::update() {
    if (picked || walker.state != AiState::walk) return;
    if (walker.step(transform(), time().delta())) idle();
}

void Servant::onPress(bool pressed) {
    if (pressed) {
        walker.feel(EmoState::none);
        dragged = false;
        walk();
        picked = true;
        walker.setPlayback(Walker::kHeldPlayback);
        return;
    }
    if (busy) return;
    picked = false;
    walker.setPlayback(1);
    wander();
}

void Servant::onDrag(Vec2 /*delta*/) {
    dragged = true;
}

}  // namespace ovandrel
