/*
 * Works out a pet's age from the birth time in its care record and moves it on by at most one
 * status change per call. `age` picks the stage; a lamb that is due goes through `growUp`, which
 * rolls sickness and then evolution. The changes are made in the caller's pet, so `lookOf` must be
 * asked afterwards to get the new look. The food plan's minutes, the current event and the
 * protective items come from `SaveData`, which `AwayEvents` has to settle beforehand.
 */
#include "farm/spawner/LifeStages.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Math.h"
#include "base/Random.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "farm/SheepList.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

using MorVaneLogin::Pet;
using MorVaneLogin::PetAction;
using MorVaneLogin::PetQuery;
using TextLocalization::Language;

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;

// A famine is left out: it adds nothing to the sickness chance.
bool sickeningWeather(FarmEventEnum event) {
    return event == FarmEventEnum::hygene || event == FarmEventEnum::wolf || event == FarmEventEnum::snow ||
           event == FarmEventEnum::rain;
}

}  // namespace

LifeStages::LifeStages(Random& dice, DateTime now, FarmLine log, Report report)
    : dice_(dice), now_(now), log_(std::move(log)), report_(std::move(report)) {}

bool LifeStages::knownBreed(const std::string& breed) {
    return OvandarConfig::SheepCfg()[breed].isObject();
}

// Two separate scales meet at 0.4. At rank 2, health 3.4 gives 0.03 x (1 - 3 / 6) = 0.015, while
// at rank 5 any health of 0.4 or less gives 0.25.
float LifeStages::sicknessChance(float health, int rank) {
    const auto ranks = static_cast<float>(rank);
    if (health > kHealthy) return lerp(ranks * kHealthySicknessPerRank, 0.0f, (health - kHealthy) / kHealthySpread);
    return lerp(kWeakSickness, kWeakestSickness, ranks * kWeakSpreadPerRank);
}

// Old sheep and ghosts are settled before the breed is looked at, so an unknown breed does not
// matter to them. A lamb's look is named by its breed's "child" entry, and every remaining status,
// sick included, shows the breed itself.
std::string LifeStages::lookOf(const Pet& pet) {
    if (pet.status == Sheep::kGhost) return kGhostLook;
    if (pet.status == Sheep::kOld) return kOldLook;
    std::string breed = knownBreed(pet.type) ? pet.type : std::string(SheepList::kFallbackBreed);
    if (pet.status == Sheep::kLamb) return OvandarConfig::SheepCfg()[breed]["child"].asString();
    return breed;
}

void LifeStages::age(Pet& pet, Json record) {
    const Json breed = OvandarConfig::SheepCfg()[pet.type];
    if (!breed.isObject()) {
        logs::warning("pet {} is of the unknown breed \"{}\" and does not age", pet.id, pet.type);
        return;
    }
    auto born = DateTime::parse(record["birthtime"].asString(), DateTime::kSaveFormat);
    if (!born) {
        logs::warning("the care record of pet {} has no readable birth; it is taken as born now", pet.id);
        record.set("birthtime", now_.format(DateTime::kSaveFormat));
        return;
    }
    // Time under the food plan does not age the sheep.
    const double minutesFed = SaveData::instance().minutesFed;
    if (minutesFed > 0) {
        // Moving the birth forward is what takes the fed time off the age: born 600 minutes ago
        // and fed for 120, the sheep counts as 480 minutes old. The cap at now keeps the age from
        // going negative.
        born = std::min(born->addMinutes(minutesFed), now_);
        record.set("birthtime", born->format(DateTime::kSaveFormat));
    }
    const auto age = static_cast<float>(now_.secondsSince(*born) / kSecondsPerMinute);
    // Growing time is in minutes, like the age. With a growth of 60 a lamb is due at 60, old age
    // comes at 480 and the ghost at 960.
    const float growth = breed["growth"].asFloat();
    const std::string name = record["sheepName"].asString();
    // The oldest stage is tested first, so a lamb left long enough becomes a ghost directly,
    // without the stages between. The status tests keep a change from being logged and reported
    // again on later visits.
    if (age >= kGhostAge * growth && pet.status < Sheep::kGhost) {
        change(pet, Sheep::kGhost, "turnGhost", name);
    } else if (age >= kOldAge * growth && pet.status < Sheep::kOld) {
        change(pet, Sheep::kOld, "growOld", name);
    } else if (age >= growth && pet.status == Sheep::kLamb) {
        growUp(pet, record, breed);
    }
}

void LifeStages::growUp(Pet& pet, const Json& record, const Json& breed) {
    const SaveData& state = SaveData::instance();
    const std::string name = record["sheepName"].asString();
    // Copies, so the wear below never reaches the care record.
    float happiness = record["happiness"].asFloat();
    float health = record["health"].asFloat();
    // The time away that the food plan did not cover wears the lamb down, for these rolls only.
    const auto hours =
        static_cast<float>(now_.secondsSince(state.timeStamp.addMinutes(state.minutesFed)) / kSecondsPerHour);
    if (hours > 0) {
        happiness -= hours * SheepList::kOfflineLossPerHour;
        health -= hours * SheepList::kOfflineLossPerHour;
    }
    float chance = sicknessChance(health, breed["rank"].asInt());
    if (sickeningWeather(state.currentEvent)) chance += kEventSickness;
    // Each item is rolled for and deducted on its own. A weak lamb of rank 5 in bad weather starts
    // at 0.25 + 0.1, and both items bring it down to 0.15. The result may fall below zero, which
    // simply means no sickness.
    chance = ward(chance, FarmItem::doll, kDollBreaks, "dollBroken");
    chance = ward(chance, FarmItem::vaccine, kVaccineBreaks, "vaccineBroken");
    if (chance > dice_.value()) {
        change(pet, Sheep::kSick, "getSick", name);
    } else {
        change(pet, Sheep::kAdult, "growUp", name);
        SheepEvents::lambGrown.emit();
    }
    // Evolution is rolled for sick and healthy lambs alike, using the worn-down happiness. A base
    // chance of 0.1 with happiness 0.7 becomes 0.1 + 0.3 x 0.66667 = 0.3; happiness below 0.4
    // lowers it. A breed with no base chance never evolves, however happy.
    const float evolveChance = breed["evolveChance"].asFloat();
    if (evolveChance > 0 && dice_.value() < evolveChance + (happiness - kHealthy) * kEvolveByHappiness)
        evolve(pet, breed["evolve"].asString(), name);
}

// An item that breaks on this roll still protects this one time, since the deduction follows
// either way.
float LifeStages::ward(float chance, FarmItem item, float breaks, const char* brokenKey) {
    if (!SaveData::HasItem(item)) return chance;
    if (dice_.value() < breaks) {
        if (log_) log_(Language::text(brokenKey));
        SaveData::RemoveItem(item);
    }
    return chance - kWardSickness;
}

// The log and the report are both optional; the pet's status changes even when neither is
// connected.
void LifeStages::change(Pet& pet, int status, const char* key, const std::string& name) {
    pet.status = status;
    if (log_) log_(name + Language::text(key));
    if (report_) report_(PetQuery(PetAction::updateStatus, pet.id, status));
}

void LifeStages::evolve(Pet& pet, const std::string& into, const std::string& name) {
    // A breed that the table does not know would leave the sheep without a look.
    if (!knownBreed(into)) {
        logs::warning("breed \"{}\" evolves into the unknown breed \"{}\"", pet.type, into);
        return;
    }
    pet.type = into;
    if (report_) report_(PetQuery(PetAction::updateType, pet.id, into));
    if (log_) log_(name + Language::filled(Language::text("evoleTo"), "NN", Language::text(into)));
    SheepEvents::sheepEvolved.emit();
}

}  // namespace ovandrel
