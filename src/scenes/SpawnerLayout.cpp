#include "scenes/SpawnerLayout.h"

#include <string>

#include "economy/missions/OvanderMission.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/Draggable.h"
#include "farm/Sheep.h"
#include "farm/SheepList.h"
#include "farm/ZoneSwitcher.h"
#include "farm/spawner/SheepSpawner.h"
#include "flow/FarmController.h"
#include "scenes/FarmHud.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr const char* kItemArt = "Art/Item/";
constexpr const char* kOverlayArt = "Art/Overlay/";

// Sheep gather from the left of the ranch rightwards; bought feed lands about the middle of the view.
constexpr Vec3 kSpawnerAt{-2, -10.5f, 0};
constexpr float kSpawnScatter = 1.5f;
constexpr float kFeedScatter = 2;

// An item stands on its feet like a sheep, and keeps sheep from standing on it.
constexpr Vec2 kStandingPivot{0.5f, 0.08f};
constexpr Vec3 kItemFootprint{1.3f, 0.7f, 1};
constexpr Vec3 kItemFootprintCentre{0, 0.35f, 0};
// The food plan's feeder is the feed bowl, which the farm's feeding brings.
const char* const kPlacedItems[] = {"doll", "dog", "cleaner", "devil"};

// The items that only show that they are owned stand in a row along the fence, left of the flock.
struct Display {
    const char* name;
    const char* art;
    Vec3 at;
};
constexpr Display kDisplays[] = {{"sunnyDoll", "sunny", {-7, -7, 0}},
                                 {"vaccine", "vaccine", {-5.4f, -7, 0}},
                                 {"savingPlan", "saving", {-3.8f, -7, 0}}};

void standOnGround(GameObject& object, const std::string& art) {
    Sprite& sprite = object.addComponent<Sprite>(kItemArt + art + ".svg");
    sprite.pivot = kStandingPivot;
    object.addComponent<BoxCollider>(kItemFootprint, kItemFootprintCentre);
    Draggable& drag = object.addComponent<Draggable>();
    drag.sprites.push_back(&sprite);
    drag.NonStackable = true;
}

void addItemTemplates() {
    for (const char* name : kPlacedItems) {
        const std::string path = std::string(SheepSpawner::kItemPath) + name;
        Templates::add(path, [art = std::string(name)](GameObject& object) { standOnGround(object, art); });
    }
}

Handle<GameObject> addDisplay(Scene& scene, const Display& display) {
    GameObject& object = GameObject::create(display.name, scene);
    object.transform().setPosition(display.at);
    standOnGround(object, display.art);
    object.setActive(false);
    return &object;
}

Handle<GameObject> addOverlay(Transform& layer, const std::string& name) {
    GameObject& object = GameObject::create(name, layer);
    object.addComponent<UiSprite>().setSpriteName(kOverlayArt + name + ".svg");
    object.getComponent<UiSprite>()->setSize(Screen::kDesignSize);
    object.setActive(false);
    return &object;
}

void connectFarm() {
    SheepSpawner::farmLog = [](const std::string& text) { FarmController::LogTab(text); };
    SheepSpawner::remindPlayer = [] {
        if (FarmController* controller = FarmController::instance()) controller->UpdateLocalNotifications();
    };
    SheepSpawner::newMission = &OvanderMission::Generate;
    SheepList::spawner = [](std::string_view templateId) { return SheepSpawner::AddSheep(templateId); };
    if (GameObject* zones = GameObject::find("ZoneSwitcher")) {
        if (auto* switcher = zones->getComponent<ZoneSwitcher>()) switcher->barnLimit = &Sheep::BarnLimit;
    }
}

}  // namespace

void addSheepSpawner(Scene& scene, const FarmInterface& farm) {
    addItemTemplates();
    GameObject& object = GameObject::create("SheepSpawner", scene);
    object.transform().setPosition(kSpawnerAt);
    SheepSpawner& spawner = object.addComponent<SheepSpawner>();
    spawner.spawnRadius = kSpawnScatter;
    spawner.feedSpawnRad = kFeedScatter;
    spawner.CamTrans = GameObject::find("World Camera");
    spawner.sunnyDoll = addDisplay(scene, kDisplays[0]);
    spawner.vaccine = addDisplay(scene, kDisplays[1]);
    spawner.savingplan = addDisplay(scene, kDisplays[2]);

    // The weather lies over the farm and under the display.
    Transform& interface = *farm.hud.parent();
    GameObject& weather = GameObject::create("weather", interface);
    weather.transform().setAsFirstSibling();
    spawner.snow = addOverlay(weather.transform(), "snow");
    spawner.rain = addOverlay(weather.transform(), "rain");
    spawner.famine = addOverlay(weather.transform(), "famine");
    connectFarm();
}

}  // namespace ovandrel
