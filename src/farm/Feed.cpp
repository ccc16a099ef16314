#include "farm/Feed.h"

#include <bit>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/Draggable.h"
#include "farm/FarmLayers.h"
#include "farm/Sheep.h"
#include "farm/SheepFunction.h"
#include "server/GameServer.h"
#include "state/OvandarConfig.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

constexpr std::string_view kFeedBuilding = "BD04";
constexpr std::string_view kPictures = "Art/Feed/";
constexpr std::string_view kShadow = "Art/Sheep/parts/shadow.svg";
// A portion is drawn smaller than its picture, which also serves the shop.
constexpr float kPortionScale = 0.55f;
constexpr Vec2 kStandingPivot{0.5f, 0.08f};
constexpr Vec3 kShadowScale{0.42f, 0.7f, 1};
// The footprint that a finger or a sheep finds, about the portion's foot, world units.
constexpr Vec3 kFootprint{1.2f, 1.0f, 1};
constexpr Vec3 kFootprintCentre{0, 0.45f, 0};
constexpr float kCarrySpeed = 40;
// Food let go past the farm's edge, on a sheep standing at it, comes back just inside, within that sheep's reach.
constexpr float kEdgeMargin = 0.5f;

void buildPortion(GameObject& object, const std::string& key) {
    Engine::Batch wiring;
    object.setLayer(std::countr_zero(static_cast<unsigned>(SheepFunction::feedLayer)));
    object.addComponent<BoxCollider>(kFootprint, kFootprintCentre);
    GameObject& shadow = GameObject::create("shadow", object.transform());
    shadow.transform().setLocalScale(kShadowScale);
    Sprite& ground = shadow.addComponent<Sprite>(std::string(kShadow));
    ground.setSortingLayerName(FarmLayers::kFeed);
    GameObject& art = GameObject::create("picture", object.transform());
    art.transform().setLocalScale({kPortionScale, kPortionScale, 1});
    Sprite& picture = art.addComponent<Sprite>(std::string(kPictures) + key + ".svg");
    picture.pivot = kStandingPivot;
    picture.setSortingLayerName(FarmLayers::kFeed);
    picture.setSortingOrder(1);
    Draggable& drag = object.addComponent<Draggable>();
    drag.sprites = {&ground, &picture};
    drag.MaxSpeed = kCarrySpeed;
    // Food is let go on the sheep that is to eat it: it lands where it falls, on a sheep or not, and is only pulled
    // back onto the farm when it falls outside.
    drag.CanDropOnNonStackable = true;
    drag.Rebounce = kEdgeMargin;
    Feed& feed = object.addComponent<Feed>();
    feed.feedID = key;
    feed.id = OvandarConfig::FeedCfg()[key]["id"].asInt();
    feed.sprites = {&picture, &ground};
}

}  // namespace

void Feed::addTemplates() {
    for (const auto& member : OvandarConfig::FeedCfg().members()) {
        const std::string key = member.first;
        const std::string path = std::string(kTemplates) + key;
        if (!Templates::has(path)) Templates::add(path, [key](GameObject& object) { buildPortion(object, key); });
    }
}

void Feed::start() {
    lieOnTheGround();
}

void Feed::lieOnTheGround() {
    if (Renderer* own = renderer()) own->setSortingLayerName(FarmLayers::kFeed);
}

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
    lieOnTheGround();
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
