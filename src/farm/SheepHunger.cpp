#include <algorithm>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/LogTime.h"
#include "engine/Physics.h"
#include "farm/Feed.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "farm/SheepFunction.h"
#include "server/GameServer.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

constexpr float kHungerStep = 0.01f;
constexpr float kSecondsPerMinute = 60;
// The eating spot beside the food, on the side the sheep comes from.
constexpr Vec3 kBesideFood{1.55f, 0.675f, 0};
constexpr float kPercent = 0.01f;
constexpr int kFeedingTutorial = 5;

}  // namespace

void Sheep::hungerUpdate() {
    if (hungerTimer) return;
    // A full sheep is empty after a hundred ticks: its breed's minutes.
    const float interval = OvandarConfig::SheepCfg()[breedName]["hunger"].asFloat() * kSecondsPerMinute * kHungerStep;
    hungerTimer = std::make_unique<LogTime>(interval, interval);
    hungerTimer->timeIncrement.connect(bound(&Sheep::AddHunger));
}

void Sheep::AddHunger(float /*totalTime*/) {
    hunger = std::max(hunger - kHungerStep, 0.0f);
}

bool Sheep::scanFeed() {
    const std::vector<Collider*> near =
        Physics::overlapSphere(transform().position(), kFeedReach, SheepFunction::feedLayer);
    if (near.empty()) return false;
    Feed* found = near.front()->gameObject().getComponent<Feed>();
    if (!found) return false;
    if (!favefood.empty() && !_matchFood(found->id)) {
        walker.feel(EmoState::sad);
        return false;
    }
    walker.feel(EmoState::happy);
    eat(*found);
    return true;
}

bool Sheep::_matchFood(int foodID) {
    for (std::size_t i = 0; i < favefood.size() && i < knownfood.size(); ++i) {
        if (foodID != favefood[i]) continue;
        knownfood[i] = favefood[i];
        return true;
    }
    return false;
}

bool Sheep::matchFood(int foodID) {
    if (!onFarm()) return false;
    if (_matchFood(foodID)) return true;
    walker.feel(EmoState::sad);
    return false;
}

void Sheep::eat(Feed& meal) {
    feeding = true;
    food = &meal;
    if (Collider* own = collider()) own->setEnabled(false);
    if (Collider* other = meal.collider()) other->setEnabled(false);
    const Vec3 at = transform().position();
    const Vec3 there = meal.transform().position();
    Vec3 beside = at.x > there.x ? kBesideFood : Vec3(-kBesideFood.x, kBesideFood.y, kBesideFood.z);
    beside *= transform().localScale().x;
    walker.destination = there + beside;
    walker.face(at.x, walker.destination.x);
    walk();
}

void Sheep::dropMeal() {
    Feed* meal = food.get();
    // Food already being eaten is past taking back; the meal ends where the sheep is.
    if (!feeding || (meal && meal->fading())) return;
    feeding = false;
    food = nullptr;
    if (Collider* own = collider()) own->setEnabled(true);
    if (Collider* other = meal ? meal->collider() : nullptr) other->setEnabled(true);
}

void Sheep::onDestroy() {
    dropMeal();
}

void Sheep::consume() {
    feed();
    if (food) {
        food->fadeOut(bound(&Sheep::finishedEating));
        return;
    }
    // The food went before the sheep reached it: the meal is off.
    feeding = false;
    if (Collider* own = collider()) own->setEnabled(true);
    idle();
}

void Sheep::finishedEating() {
    feeding = false;
    if (Collider* own = collider()) own->setEnabled(true);
    petted = 0;
    hunger = 1;
    eaten += 1;
    const Json row = food ? OvandarConfig::FeedCfg()[food->feedID] : Json();
    happiness += row["happiness"].asFloat() * kPercent + Feed::GetBuildingBonus();
    health += row["health"].asFloat() * kPercent + Feed::GetBuildingBonus();
    feedtime = GameServer::ServerTime();
    idle();
    hungerUpdate();
    TutorialSteps::reach(kFeedingTutorial, kFeedingTutorial + 1);
    // The meal is kept at once; the experience that it earns follows with the server's answer.
    SaveData::save();
    SaveData::earnXp((star() - 1) / 2 + 1);
}

}  // namespace ovandrel
