/*
 * Runs the farm's opening in a fixed order and then serves requests for new objects. `awake`
 * publishes the instance and the text suffix, `start` settles the absence and shows its results,
 * and a routine ages and spawns the pets before `finish` clears the passing event, sets out the
 * items and saves. The ageing reads what the settling left in `SaveData`, so the two cannot change
 * places. Later, the static `Add...` methods reach the scene through `instance()` and return null
 * when there is no spawner.
 */
#include "farm/spawner/SheepSpawner.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "farm/Draggable.h"
#include "farm/Feed.h"
#include "farm/FeedBar.h"
#include "farm/Sheep.h"
#include "farm/SheepList.h"
#include "farm/SnowPlacer.h"
#include "farm/TouchBackground.h"
#include "farm/spawner/LifeStages.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "widgets/DialogWindow.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

struct Character {
    std::string_view id;
    std::string_view suffix;
};
constexpr Character kCharacters[] = {{"CHAR_ALEX", "-A"}, {"CHAR_ED", "-B"}, {"CHAR_CH", "-C"}};

std::string joined(std::string_view a, std::string_view b) {
    return std::string(a) + std::string(b);
}

}  // namespace

// `start` hands this suffix to `AwayEvents`, and the tip at the end of the pass uses it too, so it
// has to be set here first.
void SheepSpawner::awake() {
    instance_ = this;
    // Any other character leaves the suffix as it was.
    for (const Character& each : kCharacters) {
        if (SaveData::instance().activeCharacter == each.id) SnowPlacer::CharSuffix = each.suffix;
    }
}

// Static, so it can be passed on as a `FarmLine` without tying it to a spawner. Lines are dropped
// while no log is connected.
void SheepSpawner::log(const std::string& text) {
    if (farmLog) farmLog(text);
}

// Null means either that there is no spawner or that its handle holds no object.
GameObject* SheepSpawner::SunnyDoll() {
    return instance() ? instance()->sunnyDoll.get() : nullptr;
}

GameObject* SheepSpawner::Vaccine() {
    return instance() ? instance()->vaccine.get() : nullptr;
}

GameObject* SheepSpawner::SavingPlan() {
    return instance() ? instance()->savingplan.get() : nullptr;
}

// The start pass.

void SheepSpawner::start() {
    AwayEvents away(Random::game(), GameServer::ServerTime(), SnowPlacer::CharSuffix, &SheepSpawner::log);
    // Christmas is switched on by the language texts: the entry "evnt" must read exactly "xmas".
    const AwayEvents::Looks looks = away.settle(GameServer::PetList(), Language::text("evnt") == "xmas");
    show(looks);
    startRoutine(spawning());
}

// Weather and famine are scene objects switched on or off, while the devil and the food bowl are
// created anew and need the instance that `awake` set.
void SheepSpawner::show(const AwayEvents::Looks& looks) {
    setShown(snow, looks.snow);
    setShown(rain, looks.rain);
    setShown(famine, looks.famine);
    if (looks.famine) blockFeed();
    if (looks.devil) AddItem("devil");
    if (looks.feeder) AddItem("food");
}

void SheepSpawner::blockFeed() {
    const int blocked = SaveData::instance().eventArg;
    // The number may come from an earlier visit's save, so it is checked before use; valid feeds
    // are 0 to 8.
    if (blocked < 0 || blocked >= AwayEvents::kFeeds) {
        logs::warning("the famine names feed {}, which the shop does not have; no feed is blocked", blocked);
        return;
    }
    if (FeedBar* bar = FeedBar::instance()) bar->Block(blocked);
}

// The life-stage pass.

Routine SheepSpawner::spawning() {
    SaveData::spawningStarted();
    // The routine pauses between pets, so the list and its size are fetched again each time
    // instead of being held across frames. An empty list goes straight on to `finish`.
    for (std::size_t i = 0; i < GameServer::PetList().size(); ++i) {
        spawnPet(i);
        co_await nextFrame();
    }
    finish();
}

void SheepSpawner::spawnPet(std::size_t index) {
    MorVaneLogin::Pet& pet = GameServer::PetList()[index];
    const Json record = SaveData::sheepJSON()[std::to_string(pet.id)];
    // A pet without a care record is not aged, and appears with the status the server gave it.
    if (record.isObject()) {
        LifeStages stages(Random::game(), GameServer::ServerTime(), &SheepSpawner::log,
                          [this](MorVaneLogin::PetQuery query) {
                              GameServer::petQuery(std::move(query), bound(&SheepSpawner::OnSheepUpdate));
                          });
        stages.age(pet, record);
    }
    const int id = pet.id;
    // Read after ageing, so a status changed just now is the one that counts.
    const int status = pet.status;
    std::string look = LifeStages::lookOf(pet);
    if (!LifeStages::knownBreed(pet.type))
        logs::warning("pet {} is of the unknown breed \"{}\" and is shown as {}", id, pet.type, look);
    if (!Templates::has(joined(kSheepPath, look))) {
        MorVaneLogin::Pet stand = pet;
        stand.type = std::string(SheepList::kFallbackBreed);
        logs::warning("pet {} has no look \"{}\" and is shown as {}", id, look, LifeStages::lookOf(stand));
        look = LifeStages::lookOf(stand);
    }
    Sheep* sheep = SpawnSheep(joined(kSheepPath, look), spawnPoint());
    if (!sheep) return;
    SheepList::AddSheep(*sheep, id);
    if (status > kParkedAbove) sheep->GoToHell();
}

void SheepSpawner::OnSheepUpdate(MorVaneLogin::OptionalText /*error*/, MorVaneLogin::OptionalText /*message*/) {}

void SheepSpawner::finish() {
    SaveData& state = SaveData::instance();
    // Counted before the reset below, which would otherwise lose which event it was.
    if (state.currentEvent != FarmEventEnum::none)
        state.eventOccurred[static_cast<std::size_t>(state.currentEvent)] += 1;
    // Only a famine outlasts the visit.
    if (state.currentEvent != FarmEventEnum::famine) state.currentEvent = FarmEventEnum::none;
    showItems();
    if (remindPlayer) remindPlayer();
    giveMissionAndTip();
    SaveData::spawningEnded();
    // Saved only after the event is cleared and the mission is set, so both are part of what is
    // written.
    SaveData::save();
    spawned_ = true;
}

void SheepSpawner::showItems() {
    for (const auto& [item, name] : {std::pair{FarmItem::doll, "doll"}, std::pair{FarmItem::dog, "dog"},
                                     std::pair{FarmItem::cleaner, "cleaner"}}) {
        if (SaveData::HasItem(item)) AddItem(name);
    }
    setShown(vaccine, SaveData::HasItem(FarmItem::vaccine));
    setShown(sunnyDoll, SaveData::HasItem(FarmItem::sunny));
    setShown(savingplan, SaveData::HasItem(FarmItem::saving));
}

// Nothing is given until the stage is past 11. A running mission keeps its progress, since only an
// empty slot is filled.
void SheepSpawner::giveMissionAndTip() {
    SaveData& state = SaveData::instance();
    if (state.tutorialStage <= kTutorialOver) return;
    if (state.currentMission == OvanderMissionEnum::none && newMission) {
        state.currentMission = newMission();
        state.missionProgress = 0;
    }
    // Drawing 3 with the suffix "-B" gives the key "tut3-B".
    const std::string tip = "tut" + std::to_string(Random::game().range(0, kTips)) + SnowPlacer::CharSuffix;
    DialogWindow::Add(Language::dialog(tip, nullptr));
}

// Spawning.

Vec2 SheepSpawner::spawnPoint() {
    // The index starts at -1, so the first call gives point 0, and point 13 is followed by 0
    // again. Items share the counter with sheep: a devil placed at the opening takes point 0 and
    // the first pet gets point 1.
    _spIdx = (_spIdx + 1) % static_cast<int>(kSpawnPoints.size());
    return kSpawnPoints[static_cast<std::size_t>(_spIdx)];
}

// Scatters only across the plane; the depth stays the spawner's own.
Vec3 SheepSpawner::nearSpawner(Vec2 offset, float scatter) const {
    const Vec3 at = transform().position();
    return {Random::game().insideUnitCircle() * scatter + offset + Vec2(at), at.z};
}

Sheep* SheepSpawner::SpawnSheep(std::string_view path, Vec2 offset) {
    const Vec3 target = nearSpawner(offset, spawnRadius);
    // Made at the spawner first and moved below, because the search for a free spot needs the new
    // sheep's `draggable`.
    GameObject* object = Templates::instantiate(path, transform().position());
    Sheep* sheep = object ? object->getComponent<Sheep>() : nullptr;
    if (!sheep) {
        logs::error("no sheep can be made from \"{}\"", path);
        // A template without a `Sheep` component would otherwise leave a stray object on the farm.
        if (object) object->destroy();
        return nullptr;
    }
    Vec3 spot = target;
    if (sheep->draggable && TouchBackground::instance()) {
        spot = TouchBackground::ClosestMovableNonStack(*sheep->draggable, target, kPlacementInwards, kPlacementTries,
                                                       true);
    }
    // The depth comes from the target, so whatever the placement search returns for z is ignored.
    sheep->transform().setPosition({spot.x, spot.y, target.z});
    sheeps.emplace_back(sheep);
    return sheep;
}

Sheep* SheepSpawner::AddSheep(std::string_view templateId) {
    SheepSpawner* spawner = instance();
    return spawner ? spawner->SpawnSheep(joined(kSheepPath, templateId)) : nullptr;
}

GameObject* SheepSpawner::AddItem(std::string_view name) {
    SheepSpawner* spawner = instance();
    if (!spawner) return nullptr;
    Vec2 offset;
    if (name == "food") {
        offset = kFoodOffset;
    } else if (name == "doll") {
        offset = kDollOffset;
    } else {
        offset = spawner->spawnPoint();
    }
    GameObject* item = Templates::instantiate(joined(kItemPath, name), spawner->nearSpawner(offset, 1));
    if (!item) logs::error("there is no item \"{}\" to place", name);
    return item;
}

Feed* SheepSpawner::AddFeed(std::string_view feedID) {
    SheepSpawner* spawner = instance();
    if (!spawner || !spawner->CamTrans) return nullptr;
    const Vec3 camera = spawner->CamTrans->transform().position();
    const Vec2 spot = Random::game().insideUnitCircle() * spawner->feedSpawnRad + Vec2(camera);
    // Placed around the camera in the plane but at the spawner's depth, not at the camera's.
    GameObject* object = Templates::instantiate(joined(kFeedPath, feedID), {spot, spawner->transform().position().z});
    Feed* feed = object ? object->getComponent<Feed>() : nullptr;
    if (!feed) logs::error("there is no feed \"{}\" to drop", feedID);
    return feed;
}

}  // namespace ovandrel
