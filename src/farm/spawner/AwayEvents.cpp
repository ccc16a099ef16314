/*
 * Settles, in one call to `settle`, what an absence did to the farm. Expired trouble is cleared
 * first, then an event and a curse may be rolled, and last the food plan's share of the time is
 * measured. Results go three ways: lasting state into the shared `SaveData`, log lines through the
 * callback, and what must be visible into the returned `Looks`. The rolls measure the absence from
 * the saved `timeStamp`, so that must still hold the last save when `settle` runs.
 */
#include "farm/spawner/AwayEvents.h"

#include <cmath>

#include "base/Random.h"
#include "state/Language.h"
#include "state/SaveData.h"

namespace ovandrel {

using TextLocalization::Language;

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerMinute = 60;
constexpr int kGhost = 4;
constexpr float kEventsPerStep = 3;

/// Whether the farm character's own wording is used for the line of an event that struck.
enum class Wording { own, plain, ownWhenWarded };

}  // namespace

/// An event, the item and the farm character that ward it off, and the lines the farm log gets.
struct AwayEvents::Ward {
    FarmEventEnum event;
    FarmItem item;
    // An empty character means that only the item can ward this event off.
    std::string_view character;
    std::string_view prevented;
    std::string_view struck;
    Wording wording;
    std::string_view broken;
};

AwayEvents::AwayEvents(Random& dice, DateTime now, std::string suffix, FarmLine log)
    : dice_(dice), now_(now), suffix_(std::move(suffix)), log_(std::move(log)) {}

float AwayEvents::eventChance(float hoursAway) {
    return 1 - std::exp(-kEventRate * hoursAway * kEventsPerStep);
}

// The shares add up without a cap: three ghosts give 0.3.
float AwayEvents::curseChance(const std::vector<MorVaneLogin::Pet>& pets) {
    float chance = 0;
    for (const auto& pet : pets) {
        if (pet.status == kGhost) chance += kCursePerGhost;
    }
    return chance;
}

AwayEvents::Looks AwayEvents::settle(const std::vector<MorVaneLogin::Pet>& pets, bool christmas) {
    Looks looks;
    looks.snow = christmas;
    // Expiry comes before the rolls, so a famine or curse that has run out makes room for a new
    // one on this same visit.
    endExpired();
    line("welcomeBack");
    const SaveData& state = SaveData::instance();
    if (state.currentEvent == FarmEventEnum::none && state.level > kEventLevel && state.tutorialStage > kTutorialOver)
        rollEvent(looks);
    // Read after the roll, so it covers a famine still running from an earlier visit as well as a
    // new one, but not one that was warded off.
    looks.famine = state.currentEvent == FarmEventEnum::famine;
    if (state.curse == 0) rollCurse(pets);
    looks.devil = state.curse > 0;
    settleFoodPlan(looks);
    return looks;
}

void AwayEvents::endExpired() {
    SaveData& state = SaveData::instance();
    if (state.currentEvent == FarmEventEnum::famine && now_ >= state.eventTime)
        state.currentEvent = FarmEventEnum::none;
    if (state.curse > 0 && now_ >= state.curseTime) state.curse = 0;
}

void AwayEvents::rollEvent(Looks& looks) {
    SaveData& state = SaveData::instance();
    const auto hoursAway = static_cast<float>(now_.secondsSince(state.timeStamp) / kSecondsPerHour);
    if (dice_.value() > eventChance(hoursAway)) {
        line("noEvent");
        return;
    }
    // The upper bound of `range` is exclusive, hence the + 1 that lets the wolf be drawn.
    state.currentEvent = static_cast<FarmEventEnum>(
        dice_.range(static_cast<int>(FarmEventEnum::famine), static_cast<int>(FarmEventEnum::wolf) + 1));
    strike(state.currentEvent, looks);
    // `strike` resets the event when it is warded off, so a famine that was kept away gets no
    // blocked feed and no end time either.
    if (state.currentEvent != FarmEventEnum::famine) return;
    state.eventArg = dice_.range(0, kFeeds);
    state.eventTime = now_.addMinutes(kFamineMinutes);
}

void AwayEvents::strike(FarmEventEnum event, Looks& looks) {
    // Looked up by the event's number less one, so the rows must keep the order of the enum, with
    // famine as 1. A new event needs its row at the matching place.
    static constexpr Ward kWards[] = {
        {FarmEventEnum::famine, FarmItem::saving, "", "faminePrevented", "famine", Wording::own, "savingBroken"},
        {FarmEventEnum::rain, FarmItem::sunny, "", "rainPrevented", "rain", Wording::plain, "sunnyBroken"},
        {FarmEventEnum::hygene, FarmItem::cleaner, "CHAR_ED", "hygenePrevented", "hygene", Wording::own,
         "cleanerBroken"},
        {FarmEventEnum::snow, FarmItem::sunny, "", "snowPrevented", "snow", Wording::ownWhenWarded, "sunnyBroken"},
        {FarmEventEnum::wolf, FarmItem::dog, "CHAR_ALEX", "wolfPrevented", "wolf", Wording::own, "dogBroken"},
    };
    SaveData& state = SaveData::instance();
    const Ward& ward = kWards[static_cast<int>(event) - 1];
    const bool owned = SaveData::HasItem(ward.item);
    const bool character = !ward.character.empty() && state.activeCharacter == ward.character;
    const bool warded = owned || character;
    // The farm character and the item together always keep the event away.
    if (warded && (dice_.value() > kWardChance || (owned && character))) {
        line(ward.prevented);
        state.currentEvent = FarmEventEnum::none;
    } else {
        // The snow line takes the character's suffix only if the item was owned and failed: with
        // "-A" that is "snow-A", otherwise plain "snow".
        const bool own = ward.wording == Wording::own || (ward.wording == Wording::ownWhenWarded && owned);
        own ? line(ward.struck) : plainLine(ward.struck);
        looks.rain = looks.rain || event == FarmEventEnum::rain;
        // Or-ed in, so snow already brought by Christmas stays whatever event strikes.
        looks.snow = looks.snow || event == FarmEventEnum::snow;
    }
    // An owned item risks breaking whether or not it helped, one time in eight.
    if (owned && dice_.value() < kBreakChance) {
        line(ward.broken);
        SaveData::RemoveItem(ward.item);
    }
}

void AwayEvents::rollCurse(const std::vector<MorVaneLogin::Pet>& pets) {
    if (!(curseChance(pets) > dice_.value())) return;
    SaveData& state = SaveData::instance();
    line("curse");
    state.curse = 1;
    state.curseTime = now_.addHours(kCurseHours);
}

void AwayEvents::settleFoodPlan(Looks& looks) {
    SaveData& state = SaveData::instance();
    // Without a plan the figure must go back to zero, or `LifeStages` would take an earlier
    // absence's feeding off the sheep's age again.
    if (!SaveData::HasItem(FarmItem::food1)) {
        state.minutesFed = 0;
        return;
    }
    if (now_ >= state.foodExpire) {
        SaveData::RemoveItem(FarmItem::food1);
        line("foodBroken");
        // A plan that ran out before the last save fed none of this absence; the last figure stands.
        if (state.foodExpire > state.timeStamp)
            state.minutesFed = state.foodExpire.secondsSince(state.timeStamp) / kSecondsPerMinute;
        return;
    }
    // The plan still runs, so it covered the whole absence. Had it expired at 12:00 after a save
    // at 10:00, the branch above would have counted 120 minutes, however late the player returned.
    state.minutesFed = now_.secondsSince(state.timeStamp) / kSecondsPerMinute;
    state.noHarvest = true;
    looks.feeder = true;
}

void AwayEvents::line(std::string_view key) {
    plainLine(std::string(key) + suffix_);
}

void AwayEvents::plainLine(std::string_view key) {
    if (log_) log_(Language::text(key));
}

}  // namespace ovandrel
