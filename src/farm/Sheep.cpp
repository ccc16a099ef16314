/*
 * Gives a sheep its idle life on the farm and counts the room in the ranch and the barn. AiLoop
 * draws a behaviour at intervals; a wander picks a target through walker, and update steps towards
 * it until it is reached. A walk to food uses the same stepping with feeding set, and ends in
 * consume instead of idle. While picked or feeding is set the loop draws nothing, so it cannot
 * break off a carry or a meal.
 */
#include "farm/Sheep.h"

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogTime.h"
#include "farm/Creature.h"
#include "farm/Draggable.h"
#include "farm/Feed.h"
#include "farm/SheepEmo.h"
#include "farm/SheepTools.h"
#include "farm/look/Puppet.h"
#include "server/GameServer.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

constexpr std::string_view kBarn = "BD03";
// A new lamb arrives ready for its first meal, which the tutorial's feeding lesson needs.
constexpr float kNewSheepHunger = 0.4f;
// The sheep's footprint on the ground, about its body, in world units, and its pace.
constexpr Stance kStance{.footprint{2.2f, 1.6f, 1}, .footprintCentre{0, 0.8f, 0}, .walkingSpeed = 0.8f};

enum Choice { stand = 0, doze = 1, roam = 2, kChoices = 3 };

// Zone 0 is the ranch and zone 1 the barn, as the callers use them. Empty handles are passed over.
int zoneCount(int zone) {
    int count = 0;
    for (const Handle<LiveSheep>& each : SaveData::instance().Sheeps) {
        if (each && each->zone == zone) ++count;
    }
    return count;
}

}  // namespace

void Sheep::equip(GameObject& object, Puppet& look) {
    Engine::Batch wiring;
    addCreature<Sheep>(object, look, kStance).hunger = kNewSheepHunger;
}

bool Sheep::RanchFull() {
    return zoneCount(0) >= kRanchCapacity;
}

int Sheep::BarnLimit() {
    // A negative limit means not counted yet. Zero is a real result, a farm without barns, and is
    // not counted again.
    if (barnLimit < 0) UpdateBarn();
    return barnLimit;
}

bool Sheep::BarnFull() {
    return zoneCount(1) >= BarnLimit();
}

void Sheep::UpdateBarn() {
    // Starts from zero so that a recount replaces the old sum: two barns of ranks 2 and 3 give a
    // limit of 5.
    barnLimit = 0;
    for (const auto& plot : GameServer::BuildList()) {
        if (plot.type == kBarn) barnLimit += plot.rank;
    }
}

void Sheep::ResetStatic() {
    barnLimit = -1;
}

int Sheep::star() const {
    return OvandarConfig::SheepCfg()[breedName]["star"].asInt();
}

void Sheep::idle() {
    // A ghost has status 4, above kSick, so onFarm is false and it shows no hunger here.
    walker.pose(AiState::idle, Walker::kNoFlag, hungry() && onFarm() ? EmoState::hunger : EmoState::none);
}

void Sheep::walk() {
    EmoState feeling = EmoState::none;
    if (feeding) {
        feeling = EmoState::happy;
    } else if (hungry() && onFarm()) {
        feeling = EmoState::hunger;
    }
    walker.pose(AiState::walk, Walker::kWalk, feeling);
}

void Sheep::feed() {
    walker.pose(AiState::feed, Walker::kFeed, EmoState::happy);
}

void Sheep::sleep() {
    if (dummy) {
        idle();
        return;
    }
    EmoState feeling = EmoState::sleep;
    if (status == kGhost) {
        feeling = EmoState::none;
    } else if (hungry()) {
        feeling = EmoState::hunger;
    }
    walker.pose(AiState::sleep, Walker::kSleep, feeling);
}

void Sheep::joy() {
    walker.gesture(Walker::kJoy, EmoState::happy);
}

void Sheep::bored() {
    walker.gesture(Walker::kJoy, EmoState::sad);
}

void Sheep::milk() {
    walker.gesture(Walker::kJoy, EmoState::none);
}

void Sheep::start() {
    // hungry tests for less than 0.5, so a value of 1 keeps a display sheep from starting out
    // hungry.
    if (dummy) hunger = 1;
    walker.addBubble(transform(), Vec3(0));
    if (status == kSick && mask) mask->setActive(true);
    startRoutine(AiLoop());
    invoke(&Sheep::RegisterThrow, kThrowDelay);
}

void Sheep::RegisterThrow() {
    // Display sheep and ghosts get no listener, so Thrown is not called through their Draggable.
    if (dummy || status > kSick || !draggable) return;
    draggable->AddListener(bound(&Sheep::Thrown));
}

Routine Sheep::AiLoop() {
    for (;;) {
        if (!picked && !feeding) chooseBehaviour();
        co_await seconds(Walker::pause());
    }
}

void Sheep::chooseBehaviour() {
    switch (Random::game().range(0, kChoices)) {
        case roam: wander(); break;
        case doze: sleep(); break;
        default: idle(); break;
    }
}

void Sheep::wander() {
    if (away || !draggable || !walker.chooseWander(transform().position(), *draggable)) {
        idle();
        return;
    }
    walk();
}

void Sheep::update() {
    if (picked || walker.state != AiState::walk) return;
    // A true result ends the walk. The food may be gone by then, so its handle is checked before
    // the sheep turns to it, but consume runs either way.
    if (!walker.step(transform(), time().delta())) return;
    if (!feeding) {
        idle();
        return;
    }
    if (food) walker.face(transform().position().x, food->transform().position().x);
    consume();
}

}  // namespace ovandrel
