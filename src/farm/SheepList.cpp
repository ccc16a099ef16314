/*
 * Brings sheep onto the farm and takes them off. A joining sheep is enlisted, takes what the
 * server holds on its pet, and is then overlaid with its saved record; one that still has no name
 * is made new. A restored sheep is settled for the time between the save and now, which dates its
 * last meal, charges the losses and puts a barn sheep in its place. Growing a lamb runs the adult
 * through the same path, then copies the lamb's live values over the result.
 */
#include "farm/SheepList.h"

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "farm/Draggable.h"
#include "farm/Sheep.h"
#include "farm/SheepFunction.h"
#include "farm/TouchBackground.h"
#include "farm/look/SheepTemplates.h"
#include "server/GameServer.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "state/SettingData.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using SystemSettings::SettingData;

constexpr std::string_view kLambShop = "BD05";
constexpr float kBonusPerRank = 0.015f;
// The barn's centre, scatter and placement numbers match those in SheepZones.cpp; change both
// together, or a sheep settled on return lands elsewhere than one sent there.
constexpr Vec2 kBarnCentre{-35.77f, -9.72f};
constexpr float kBarnScatter = 4;
constexpr float kPlacementInwards = 0.5f;
constexpr int kPlacementTries = 2;
// Below this many stars a lamb only has favourite foods in the tutorial's feeding lesson.
constexpr int kChoosyStars = 2;
constexpr int kFeedingLesson = 6;

std::optional<DateTime> dateOf(const Json& value) {
    return DateTime::parse(value.asString(), DateTime::kSaveFormat);
}

int pick(bool first, int a, int b) {
    return first ? a : b;
}

}  // namespace

void SheepList::AddSheep(Sheep& newSheep, int id) {
    SaveData::enlistSheep(newSheep, id);
    // Scripts and tests reach a sheep by its pet id.
    newSheep.gameObject().setName(std::string(kObjectName) + newSheep.sheepID);
    // The breed has to be set first, because restore and makeNew both look up its hunger minutes.
    takePet(newSheep, id);
    const Json record = SaveData::sheepJSON()[newSheep.sheepID];
    if (record.isObject()) restore(newSheep, record);
    if (newSheep.sheepName.empty()) makeNew(newSheep);
    nameTag.emit(newSheep, std::string(kNameTagColour) + newSheep.sheepName);
}

void SheepList::takePet(Sheep& sheep, int id) {
    const MorVaneLogin::Pet last = GameServer::LastPet();
    // Stands in when the pet list has no row for this id; a row found below overrides it.
    if (last.id == id) {
        sheep.breedName = last.type;
        sheep.gender = last.gender;
    }
    sheep.birthtime = GameServer::ServerTime();
    const auto& pets = GameServer::PetList();
    const auto pet = std::find_if(pets.begin(), pets.end(), [id](const auto& each) { return each.id == id; });
    if (pet == pets.end()) return;
    sheep.breedName = pet->type;
    // A newer server may know breeds that this game does not; the sheep then lives as the first breed here, and
    // the server keeps its own.
    if (!OvandarConfig::SheepCfg()[sheep.breedName].isObject()) {
        logs::warning("pet {} is of the unknown breed \"{}\" and lives as {}", id, pet->type, kFallbackBreed);
        sheep.breedName = std::string(kFallbackBreed);
    }
    sheep.gender = pet->gender;
    sheep.status = pet->status;
    sheep.wooltime = pet->cooldown1;
    sheep.milktime = pet->cooldown2;
}

void SheepList::restore(Sheep& sheep, const Json& record) {
    sheep.sheepName = record["sheepName"].asString();
    sheep.hunger = record["hunger"].asFloat();
    sheep.happiness = record["happiness"].asFloat();
    sheep.health = record["health"].asFloat();
    sheep.age = record["age"].asFloat();
    sheep.eaten = record["eaten"].asInt();
    sheep.petted = record["petted"].asInt();
    sheep.zone = record["zone"].asInt();
    // A sheep has two slots for what the player found out; a longer list than that is never written.
    sheep.favefood.clear();
    for (const Json& each : record["favefood"].elements()) {
        if (sheep.favefood.size() < sheep.knownfood.size()) sheep.favefood.push_back(each.asInt());
    }
    // The cap above keeps i inside knownfood; the two lists pair up by position, as _matchFood
    // relies on.
    for (std::size_t i = 0; i < sheep.favefood.size(); ++i) sheep.knownfood[i] = record["knownfood"][i].asInt();
    if (const auto born = dateOf(record["birthtime"])) sheep.birthtime = *born;
    // A record without a meal counts as fed when it was saved.
    sheep.feedtime = dateOf(record["feedtime"]).value_or(SaveData::instance().timeStamp);
    settle(sheep);
}

void SheepList::settle(Sheep& sheep) {
    const SaveData& state = SaveData::instance();
    const DateTime now = GameServer::ServerTime();
    // The minutes fed push the last meal forward, but never past now, so the time since it is not
    // negative. A meal at 10:00 with 90 minutes fed, seen at 11:00, counts as eaten at 11:00.
    sheep.feedtime = std::min(sheep.feedtime.addMinutes(std::max(state.minutesFed, 0.0)), now);
    const double minutesSinceFed = now.secondsSince(sheep.feedtime) / 60;
    const double fullMinutes = OvandarConfig::SheepCfg()[sheep.breedName]["hunger"].asDouble();
    const double hoursAway = now.secondsSince(state.timeStamp.addMinutes(state.minutesFed)) / 3600;
    auto lose = [&sheep](double amount) {
        sheep.health -= static_cast<float>(amount);
        sheep.happiness -= static_cast<float>(amount);
    };
    // Ten hours away cost 0.15 of health and of happiness; a sheep left below kStarving loses 0.5
    // more of each.
    if (hoursAway > 0) lose(kOfflineLossPerHour * hoursAway);
    // Hunger follows from the meal's age, not from the recorded number: 150 minutes into a breed's
    // 600 leaves 0.75. Testing with <= also sends a breed of 0 minutes here, before the division.
    if (fullMinutes <= minutesSinceFed) {
        sheep.hunger = 0;
        lose(kStarvingLossPerHour * hoursAway);
    } else {
        sheep.hunger = static_cast<float>(1 - minutesSinceFed / fullMinutes);
        // An emptied sheep gets no timer here; finishedEating starts it after the next meal.
        sheep.hungerUpdate();
        if (sheep.hunger < kStarving) lose(kStarvingLossPerHour * hoursAway);
    }
    sheep.happiness = std::max(sheep.happiness, 0.0f);
    sheep.health = std::max(sheep.health, 0.0f);
    if (sheep.zone != 1) return;
    const float depth = sheep.transform().position().z;
    Vec3 spot(kBarnCentre + kBarnScatter * Random::game().insideUnitCircle(), depth);
    if (sheep.draggable && TouchBackground::instance()) {
        spot =
            TouchBackground::ClosestMovableNonStack(*sheep.draggable, spot, kPlacementInwards, kPlacementTries, true);
    }
    sheep.transform().setPosition({spot.x, spot.y, depth});
}

void SheepList::makeNew(Sheep& sheep) {
    sheep.sheepName = SheepFunction::RandomName(sheep.gender, SettingData::instance().language, Random::game());
    // A shop of rank 2 gives 0.015 * 3, so both start at 0.445.
    sheep.health = sheep.happiness = NewSheepBonus() + kNewSheepCare;
    // It has never eaten: its last meal is dated where its starting hunger puts it, so that a return finds it as
    // hungry as it was left, not starved since the first day of the calendar.
    const double fullMinutes = OvandarConfig::SheepCfg()[sheep.breedName]["hunger"].asDouble();
    // With 0.4 hunger and 600 full minutes the meal is dated 360 minutes back, which settle turns
    // into 0.4 again.
    sheep.feedtime = GameServer::ServerTime().addMinutes(-(1 - sheep.hunger) * fullMinutes);
    const int stars = sheep.star();
    const int stage = SaveData::instance().tutorialStage;
    if ((stars >= kChoosyStars && stage > 0) || (stars < kChoosyStars && stage == kFeedingLesson))
        giveFavourites(sheep);
}

// Takes one food from 2 to 5 and one from 6 to 9, one even and one odd, so the two never coincide.
void SheepList::giveFavourites(Sheep& sheep) {
    Random& random = Random::game();
    const bool evenPair = random.value() > 0.5f;
    const bool firstHigh = random.value() > 0.5f;
    const bool secondHigh = random.value() > 0.5f;
    if (evenPair) {
        sheep.favefood = {pick(firstHigh, 2, 4), pick(secondHigh, 7, 9)};
    } else {
        sheep.favefood = {pick(firstHigh, 3, 5), pick(secondHigh, 6, 8)};
    }
}

float SheepList::NewSheepBonus() {
    // The first plot of that type decides; rank 0 already gives 0.015.
    for (const auto& plot : GameServer::BuildList()) {
        if (plot.type == kLambShop) return kBonusPerRank * static_cast<float>(plot.rank + 1);
    }
    return 0;
}

void SheepList::RemoveSheep(Sheep& sheep) {
    // Delisting comes first, since GetSold destroys the sheep's object.
    SaveData::delistSheep(sheep);
    sheep.GetSold();
}

Sheep* SheepList::SpeedGrow(Sheep& lamb) {
    int id = 0;
    std::from_chars(lamb.sheepID.data(), lamb.sheepID.data() + lamb.sheepID.size(), id);
    Sheep* adult = nullptr;
    if (spawner) {
        adult = spawner(lamb.breedName);
    } else if (GameObject* object = Templates::instantiate(std::string(SheepTemplates::kSheep) + lamb.breedName,
                                                           lamb.transform().position())) {
        adult = object->getComponent<Sheep>();
    }
    if (!adult) return nullptr;
    // Named before joining, so that AddSheep does not make it a new sheep when there is no record;
    // named again after, as restore may have replaced the name.
    adult->sheepName = lamb.sheepName;
    AddSheep(*adult, id);
    adult->sheepName = lamb.sheepName;
    adult->breedName = lamb.breedName;
    adult->happiness = lamb.happiness;
    adult->hunger = lamb.hunger;
    adult->health = lamb.health;
    adult->eaten = lamb.eaten;
    adult->petted = lamb.petted;
    adult->feedtime = lamb.feedtime;
    adult->birthtime = lamb.birthtime;
    adult->favefood = lamb.favefood;
    adult->knownfood = lamb.knownfood;
    adult->status = Sheep::kAdult;
    RemoveSheep(lamb);
    return adult;
}

}  // namespace ovandrel
