#include "farm/Feed.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "farm/Sheep.h"
#include "farm/SheepFunction.h"
#include "server/GameServer.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

constexpr std::string_view kFeedBuilding = "BD04";

}  // namespace

float Feed::GetBuildingBonus() {
    if (bonus < 0) UpdateBonus();
    return bonus;
}

void Feed::UpdateBonus() {
    bonus = 0;
    for (const auto& plot : GameServer::BuildList()) {
        if (plot.type != kFeedBuilding) continue;
        bonus = static_cast<float>(plot.rank) * kBonusPerRank;
        return;
    }
}

void Feed::onPress(bool pressed) {
    if (pressed) return;
    for (Collider* near : Physics::overlapSphere(transform().position(), kReach, SheepFunction::SheepLayer)) {
        Sheep* sheep = near->gameObject().getComponent<Sheep>();
        if (!sheep || sheep->hunger > Sheep::kEatingHunger) continue;
        // Only the first hungry sheep is asked; a refusal shows on it.
        if (!sheep->favefood.empty() && !sheep->matchFood(id)) return;
        sheep->eat(*this);
        return;
    }
}

void Feed::fadeOut(Callback<> done) {
    startRoutine(disappear(std::move(done)));
}

Routine Feed::disappear(Callback<> done) {
    co_await seconds(kLinger);
    float faded = 0;
    while (faded < 1) {
        faded = std::min(faded + time().delta() * kFadeSpeed, 1.0f);
        for (const Handle<Sprite>& sprite : sprites) {
            if (sprite) sprite->color.a = 1 - faded;
        }
        co_await nextFrame();
    }
    done();
    gameObject().destroy();
}

}  // namespace ovandrel
