/*
 * Turns the game state, the live sheep and the settings into one JSON tree and reads such a tree
 * back. `write` passes its scalars through the `text` overloads, so the readers parse numbers and
 * dates out of strings. `readLocal` and `readCloud` share `readFarm`, `readSettings` and
 * `keepSheepRecords`, and differ in the account ids and the farm character. Neither makes live
 * sheep: the loaded tree waits in `saveJSON`, from which `write` copies the records of sheep not
 * yet spawned. Level, experience, balances, tickets and tutorial stage are written, but no reader
 * here takes them back.
 */
#include "state/SaveText.h"

#include <optional>
#include <string_view>

#include "base/NumberFormat.h"
#include "security/EncryptionHash.h"
#include "state/SaveData.h"
#include "state/SettingData.h"

namespace ovandrel {
namespace {

using SystemSettings::SettingData;

// Every scalar of the save is a JSON string.
Json text(int value) {
    return Json(std::to_string(value));
}
Json text(float value) {
    return Json(NumberFormat::shortest(value));
}
Json text(const std::string& value) {
    return Json(value);
}
Json text(const DateTime& value) {
    return Json(value.format(DateTime::kSaveFormat));
}
// An enum is saved by its number, and `enumOf` casts that number back, so renumbering the
// enumerators changes what existing saves mean.
template <class Enum>
Json code(Enum value) {
    return text(static_cast<int>(value));
}

Json numbers(const auto& values) {
    Json array = Json::array();
    for (int value : values) array.push(text(value));
    return array;
}

// Gives none both for an absent date and for one that does not parse; the caller picks the
// fallback: the old field value, the earliest date or `now`.
std::optional<DateTime> dateOf(const Json& value) {
    const std::optional<std::string> written = value.optString();
    if (!written) return std::nullopt;
    return DateTime::parse(*written, DateTime::kSaveFormat);
}

// A date that is missing, or that the writer could not have written, leaves the field as it was.
void readDate(const Json& tree, std::string_view key, DateTime& field) {
    if (const std::optional<DateTime> date = dateOf(tree[key])) field = *date;
}

// An absent member leaves the field alone, while one that is present but empty overwrites it.
void readText(const Json& tree, std::string_view key, std::string& field) {
    if (const std::optional<std::string> value = tree[key].optString()) field = *value;
}

template <class Enum>
Enum enumOf(const Json& value) {
    return static_cast<Enum>(value.asInt());
}

// Joins the three values that `readIdentity` takes back, with no separator: "a1", "bo" and 250
// give the digest of "a1bo250". Another order would give another digest for the same record.
std::string hashOf(const SaveData& record) {
    return GameSecurity::EncryptionHash::Md5Sum(record.playerID + record.playerName +
                                                std::to_string(record.dailyRevenueHi));
}

}  // namespace

// The record does not hold the sheep's id; `write` uses that as the member name.
Json SaveText::sheepRecord(const LiveSheep& sheep) {
    Json record = Json::object();
    record.set("sheepName", text(sheep.sheepName));
    record.set("breedName", text(sheep.breedName));
    record.set("gender", text(sheep.gender));
    record.set("status", text(sheep.status));
    record.set("hunger", text(sheep.hunger));
    record.set("happiness", text(sheep.happiness));
    record.set("health", text(sheep.health));
    record.set("age", text(sheep.age));
    record.set("eaten", text(sheep.eaten));
    record.set("petted", text(sheep.petted));
    record.set("zone", text(sheep.zone));
    // An empty food list is left out, so an absent member stands for no foods.
    if (!sheep.favefood.empty()) record.set("favefood", numbers(sheep.favefood));
    if (!sheep.knownfood.empty()) record.set("knownfood", numbers(sheep.knownfood));
    record.set("feedtime", text(sheep.feedtime));
    record.set("birthtime", text(sheep.birthtime));
    return record;
}

// The record's own `timeStamp` plays no part here; only `stamp` is written.
Json SaveText::write(const SaveData& record, const SettingData& settings, DateTime stamp) {
    Json tree = Json::object();
    tree.set("saveVersion", text(kVersion));
    tree.set("playerID", text(record.playerID));
    tree.set("playerName", text(record.playerName));
    tree.set("fbID", text(record.fbID));
    tree.set("googleID", text(record.googleID));
    tree.set("level", text(record.level));
    tree.set("xp", text(record.xp));
    tree.set("coin", text(record.coin));
    tree.set("gem", text(record.gem));
    tree.set("ticketC", text(record.ticketC));
    tree.set("ticketG", text(record.ticketG));
    tree.set("sheepSoldTotal", text(record.sheepSoldTotal));
    tree.set("dailyRevenue", text(record.dailyRevenue));
    tree.set("dailyRevenueHi", text(record.dailyRevenueHi));
    tree.set("salesDate", text(record.salesDate));
    tree.set("revenueTotal", text(record.revenueTotal));
    tree.set("items", text(record.items));
    tree.set("foodExpire", text(record.foodExpire));
    tree.set("eventOccurred", numbers(record.eventOccurred));
    tree.set("currentEvent", code(record.currentEvent));
    tree.set("eventArg", text(record.eventArg));
    tree.set("eventTime", text(record.eventTime));
    tree.set("curse", text(record.curse));
    tree.set("curseTime", text(record.curseTime));
    tree.set("tutorialStage", text(record.tutorialStage));
    tree.set("totalPlayingTime", text(record.totalPlayingTime.time));
    tree.set("currentMission", code(record.currentMission));
    tree.set("missionProgress", text(record.missionProgress));
    tree.set("activePot", text(record.activePot));
    tree.set("activeTree", text(record.activeTree));
    tree.set("activeFence", text(record.activeFence));
    tree.set("activeGround", text(record.activeGround));
    tree.set("activeStatue", text(record.activeStatue));
    tree.set("activeCharacter", text(record.activeCharacter));
    tree.set("timeStamp", text(stamp));

    Json sheep = Json::object();
    for (const Handle<LiveSheep>& each : record.Sheeps) {
        // An empty handle is skipped before it is dereferenced.
        if (each) sheep.set(each->sheepID, sheepRecord(*each));
    }
    // Sheep that the farm has not spawned yet keep the records they were loaded with.
    const Json loadedSheep = record.saveJSON["sheepData"];
    // Both tests are needed. With "7", "8" and "9" loaded, "7" live and only "8" waiting, "7"
    // keeps the record just made, "8" is copied and "9", which has left the farm, drops out.
    for (const auto& [id, loaded] : loadedSheep.members()) {
        if (record.unspawned_.contains(id) && !sheep.contains(id)) sheep.set(id, loaded);
    }
    // A farm without sheep writes no "sheepData", and reading such a tree leaves `saveJSON` as it
    // was.
    if (!sheep.empty()) tree.set("sheepData", sheep);

    tree.set("sound", text(settings.sfxVolume));
    tree.set("music", text(settings.musicVolume));
    // `complete` recognises a whole save by this member, so it has to be written whatever the
    // language is.
    tree.set("lang", text(settings.language));
    tree.set("cloudSave", text(settings.cloudSave));
    tree.set("nametag", text(settings.nametag));
    tree.set("hash", text(hashOf(record)));
    return tree;
}

// Fills all the inputs of `hashOf`, so the digest can be worked out from the record once this has
// run.
void SaveText::readIdentity(const Json& tree, SaveData& record) {
    record.playerID = tree["playerID"].asString();
    record.playerName = tree["playerName"].asString();
    record.dailyRevenueHi = tree["dailyRevenueHi"].asInt();
}

// With the earliest date as fallback, an unstamped tree never counts as later than a stamped one.
DateTime SaveText::stampOf(const Json& tree) {
    return dateOf(tree["timeStamp"]).value_or(DateTime::min());
}

// Numbers and `salesDate` are assigned whether or not the tree has them, whereas the three dates
// and the decorations keep their old value when absent. `activeCharacter` is left to the callers,
// because the cloud copy has to test it against the item list.
void SaveText::readFarm(const Json& tree, SaveData& record) {
    record.items = tree["items"].asInt();
    readDate(tree, "foodExpire", record.foodExpire);
    record.currentEvent = enumOf<FarmEventEnum>(tree["currentEvent"]);
    record.eventArg = tree["eventArg"].asInt();
    readDate(tree, "eventTime", record.eventTime);
    record.curse = tree["curse"].asInt();
    readDate(tree, "curseTime", record.curseTime);
    // The count comes from the record and not from the tree, so a longer saved array cannot write
    // past the end of `eventOccurred`.
    for (int slot = 0; slot < SaveData::kEventSlots; ++slot) {
        record.eventOccurred[slot] = tree["eventOccurred"][slot].asInt();
    }
    record.dailyRevenue = tree["dailyRevenue"].asInt();
    record.dailyRevenueHi = tree["dailyRevenueHi"].asInt();
    record.salesDate = tree["salesDate"].asString();
    record.sheepSoldTotal = tree["sheepSoldTotal"].asInt();
    record.revenueTotal = tree["revenueTotal"].asInt();
    record.currentMission = enumOf<OvanderMissionEnum>(tree["currentMission"]);
    record.missionProgress = tree["missionProgress"].asInt();
    record.totalPlayingTime.setTime(tree["totalPlayingTime"].asFloat());
    readText(tree, "activePot", record.activePot);
    readText(tree, "activeTree", record.activeTree);
    readText(tree, "activeFence", record.activeFence);
    readText(tree, "activeGround", record.activeGround);
    readText(tree, "activeStatue", record.activeStatue);
}

void SaveText::readSettings(const Json& tree, SettingData& settings) {
    settings.sfxVolume = tree["sound"].asFloat();
    settings.musicVolume = tree["music"].asFloat();
    settings.language = tree["lang"].asString();
    settings.cloudSave = tree["cloudSave"].asInt();
    // A tree without this member keeps the present setting, which starts as 1.
    if (tree.contains("nametag")) settings.nametag = tree["nametag"].asInt();
}

// Keeps the whole tree and not just its sheep, since `write` looks up "sheepData" in it.
void SaveText::keepSheepRecords(const Json& tree, SaveData& record) {
    if (!tree["sheepData"].empty()) record.saveJSON = tree;
}

void SaveText::readLocal(const Json& tree, SaveData& record, SettingData& settings, DateTime now) {
    readIdentity(tree, record);
    record.fbID = tree["fbID"].asString();
    record.googleID = tree["googleID"].asString();
    readFarm(tree, record);
    readText(tree, "activeCharacter", record.activeCharacter);
    // Unlike `stampOf`, a missing or unreadable stamp counts here as `now`.
    record.timeStamp = dateOf(tree["timeStamp"]).value_or(now);
    readSettings(tree, settings);
    keepSheepRecords(tree, record);
}

// Leaves the player's id and name and the two account ids untouched, but the best day's revenue is
// overwritten through `readFarm`.
void SaveText::readCloud(const Json& tree, SaveData& record, SettingData& settings, const Json& itemList,
                         DateTime now) {
    readFarm(tree, record);
    const std::optional<std::string> character = tree["activeCharacter"].optString();
    // A count of 1 or more in `itemList` keeps the character. A count of 0, or no character in the
    // tree, clears the field, where `readText` would have kept the old value.
    record.activeCharacter = character && itemList[*character].asInt() >= 1 ? *character : "";
    record.timeStamp = dateOf(tree["timeStamp"]).value_or(now);
    readSettings(tree, settings);
    keepSheepRecords(tree, record);
}

}  // namespace ovandrel
