/*
 * Holds the player's progress in one replaceable record and moves it between memory, the
 * preferences store and the server. At start `load` fills the record from the local save or its
 * backup; after login `CloudLoad` first sets aside a farm of another account and then asks for the
 * cloud copy, which is merged only if it is not older. Each `save` writes locally and then uploads
 * the same text. Time stamps that only grow within a record decide which copy is newer, so every
 * path that reads a save also raises `lastStamp_`.
 */
#include "state/SaveData.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>

#include "base/Log.h"
#include "platform/Device.h"
#include "platform/DeviceClock.h"
#include "platform/Preferences.h"
#include "platform/SecureRandom.h"
#include "security/EncryptionHash.h"
#include "security/StringCipher.h"
#include "security/postData.h"
#include "server/GameServer.h"
#include "server/ServerPlatform.h"
#include "state/SaveText.h"
#include "state/SettingData.h"
#include "state/SoundSettings.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using SystemSettings::SettingData;

constexpr const char* kDataKey = "data";
constexpr const char* kBackupKey = "backup";
// The food plans share the bit after the six single items.
constexpr int kFoodBit = 6;
// A cloud answer shorter than this cannot be a save.
constexpr std::size_t kShortestCloudSave = 10;
// The account record's pass is the digest of a number from 1 up to this one, without it.
constexpr std::uint32_t kAccountNumberEnd = 999999999;

// The server's time in whole seconds, as a save writes it, and always later than `previous`. A clock that was set
// back, or two saves within one second, would otherwise give the newer local save a stamp that an older cloud copy
// matches or passes, and the next login's merge would put the older copy's farm back.
DateTime stampAfter(DateTime previous, DateTime now) {
    // With 12:00:00.7 on the clock this gives 12:00:00; if the previous stamp was 12:00:00 too,
    // the result is 12:00:01.
    const DateTime whole = now.addSeconds(-static_cast<double>(now.microsecond()) / DateTime::kMicrosecondsPerSecond);
    return whole > previous ? whole : previous.addSeconds(1);
}

// Items 0 to 5 have a bit each, and the foods 6 to 9 are all cut down to bit 6.
int bitOf(FarmItem item) {
    return std::min(static_cast<int>(item), kFoodBit);
}

// Null for credit and tickR, which have no field in the record; callers must test for it.
int* balance(SaveData& record, InGameCurrency currency) {
    switch (currency) {
        case InGameCurrency::coin: return &record.coin;
        case InGameCurrency::gem: return &record.gem;
        case InGameCurrency::tickC: return &record.ticketC;
        case InGameCurrency::tickG: return &record.ticketG;
        case InGameCurrency::credit:
        case InGameCurrency::tickR: break;
    }
    return nullptr;
}

// A stored save deciphered and parsed; none when it is damaged.
std::optional<Json> readSave(const std::string& stored) {
    try {
        std::optional<Json> tree = Json::tryParse(GameSecurity::StringCipher::Decrypt(stored));
        if (tree && tree->isObject()) return tree;
    } catch (const std::exception&) {
        // Fall through: a text that does not decipher is as damaged as one that does not parse.
    }
    return std::nullopt;
}

std::uint32_t accountNumber() {
    const std::string bytes = SecureRandom::bytes(sizeof(std::uint32_t));
    std::uint32_t number = 0;
    std::memcpy(&number, bytes.data(), sizeof number);
    // The remainder runs from 0 to 999999997, so the sum stays within 1 to 999999998 and is never
    // 0.
    return 1 + number % (kAccountNumberEnd - 1);
}

// Saves of version 1 and older kept the account only inside the save; quick login needs it as a record of its own.
void makeAccountRecord(const Json& tree, const std::string& playerID) {
    Preferences& store = MorvaneConnection::platform().preferences;
    // An account record that exists already is never overwritten, and without a player id there is
    // nothing to make one from.
    if (tree["saveVersion"].asInt() > 1 || store.has(MorVaneLogin::kAccountRecord) || playerID.empty()) return;
    std::string id = playerID;
    std::erase(id, '.');
    const std::string pass = GameSecurity::EncryptionHash::Md5Sum(std::to_string(accountNumber()));
    store.set(MorVaneLogin::kAccountRecord, GameSecurity::postData::Encrypt(id + pass));
}

}  // namespace

std::unique_ptr<SaveData>& SaveData::slot() {
    static std::unique_ptr<SaveData> record;
    return record;
}

SaveData& SaveData::instance() {
    std::unique_ptr<SaveData>& record = slot();
    if (!record) record = std::make_unique<SaveData>();
    return *record;
}

void SaveData::Release() {
    cloudLoading = false;
    // The old record is destroyed here, so a reference taken from `instance()` earlier must not be
    // used afterwards.
    slot() = std::make_unique<SaveData>();
}

bool SaveData::canAfford(ItemCost cost) {
    const SaveData& self = instance();
    switch (cost.currency) {
        case InGameCurrency::coin: return self.coin >= cost.amount;
        case InGameCurrency::gem: return self.gem >= cost.amount;
        // A price in any other currency counts as not affordable, whatever its amount.
        default: return false;
    }
}

void SaveData::pay(ItemCost cost) {
    // The balance is not checked here: callers ask `canAfford` first, or it can drop below zero.
    if (int* held = balance(instance(), cost.currency)) *held -= cost.amount;
    updateHUD.emit();
}

void SaveData::earnCurrency(InGameCurrency currency, int amount) {
    if (int* held = balance(instance(), currency)) *held += amount;
    updateHUD.emit();
}

void SaveData::earnXp(int _xp) {
    SaveData& self = instance();
    // The local figures do not change yet; they follow in `onXpUpdated` when the server has
    // answered.
    GameServer::addXP(_xp, bindTo(self, &SaveData::onXpUpdated));
}

void SaveData::onXpUpdated(OptionalText /*error*/, OptionalText /*message*/) {
    // The figures come from the server layer's statistics and not from the answer's arguments, so
    // an error just takes over whatever is held there.
    const Json stats = GameServer::playerStats();
    level = stats["playerLvl"].asInt();
    xp = stats["xp"].asInt();
    updateHUD.emit();
    save();
}

void SaveData::levelUp() {
    ++instance().level;
}

void SaveData::SetTutorialStage(int stage) {
    SaveData& self = instance();
    // The stage only moves forward: with 3 reached, a call with 2 or 3 returns without a request
    // to the server.
    if (self.tutorialStage >= stage) return;
    self.tutorialStage = stage;
    GameServer::statsQuery({MorVaneLogin::StatsAction::set, "tutorialStage", stage},
                           bindTo(self, &SaveData::OnCloudSaveComplete));
}

bool SaveData::HasItem(FarmItem item) {
    // The shift binds tighter than the `&`. With items at 80, bits 4 and 6 are set: the dog and
    // the food plan are owned, so each of the four foods answers true.
    return (instance().items >> bitOf(item) & 1) != 0;
}

void SaveData::AddItem(FarmItem item) {
    instance().items |= 1 << bitOf(item);
}

void SaveData::RemoveItem(FarmItem item) {
    // Removing any one food clears the shared bit and so ends the plan for all four.
    instance().items &= ~(1 << bitOf(item));
}

void SaveData::OnCloudSaveComplete(OptionalText /*error*/, OptionalText /*message*/) {}

Json SaveData::sheepJSON() {
    return instance().saveJSON["sheepData"];
}

int SaveData::sheepUnlocked() {
    return static_cast<int>(GameServer::GalleryList().size());
}

void SaveData::enlistSheep(LiveSheep& sheep, int id) {
    SaveData& self = instance();
    sheep.sheepID = std::to_string(id);
    self.Sheeps.emplace_back(sheep);
    // `unspawned_` keeps the ids of saved records that have no live sheep yet; this one now has
    // its sheep.
    self.unspawned_.erase(sheep.sheepID);
}

void SaveData::delistSheep(const LiveSheep& sheep) {
    // The same pass sweeps out handles whose sheep no longer exists.
    std::erase_if(instance().Sheeps, [&](const Handle<LiveSheep>& each) { return !each || each.get() == &sheep; });
}

void SaveData::spawningStarted() {
    SaveData& self = instance();
    // Must run before the first sheep of a spawning round is enlisted, since `enlistSheep` strikes
    // the ids off the set built here.
    self.unspawned_.clear();
    // A named local keeps the records alive while the loop walks their members.
    const Json records = sheepJSON();
    for (const auto& [id, record] : records.members()) self.unspawned_.insert(id);
}

void SaveData::spawningEnded() {
    instance().unspawned_.clear();
}

std::string SaveData::saveText() {
    // Does not record the stamp as used, so only `save` moves `lastStamp_` on.
    return instance().textStamped(instance().nextStamp());
}

DateTime SaveData::nextStamp() const {
    return stampAfter(lastStamp_, GameServer::ServerTime());
}

std::string SaveData::textStamped(DateTime stamp) const {
    return SaveText::write(*this, SettingData::instance(), stamp).dump();
}

void SaveData::save() {
    SaveData& self = instance();
    try {
        const DateTime stamp = self.nextStamp();
        const std::string text = self.textStamped(stamp);
        // Set only once the text is finished, so a failure while writing it leaves the last stamp
        // as it was.
        self.lastStamp_ = stamp;
        self.saveTime = MorvaneConnection::platform().clock.localNow();
        // The local copy is stored before the upload starts, so it does not depend on the server's
        // answer.
        MorvaneConnection::platform().preferences.set(kDataKey, text);
        GameServer::uploadSave(text, bindTo(self, &SaveData::OnCloudSaveComplete));
    } catch (const std::exception& fault) {
        logs::warning("The game could not be saved: {}", fault.what());
    }
}

void SaveData::load() {
    Platform& platform = MorvaneConnection::platform();
    // Older versions enciphered the save with this device's identifier; without it such a save reads as damaged.
    GameSecurity::StringCipher::useDevice(platform.device.id(), platform.device.isIOS());
    Preferences& store = platform.preferences;
    const std::optional<std::string> data = store.get(kDataKey);
    // On a first start there is no save, and the record keeps its defaults.
    if (!data) return;
    SaveData& self = instance();
    std::optional<Json> tree = readSave(*data);
    if (tree) {
        SaveText::readIdentity(*tree, self);
        // Only a text that could be read becomes the backup, so a damaged save never displaces the
        // last good one.
        store.set(kBackupKey, *data);
    } else {
        const std::optional<std::string> backup = store.get(kBackupKey);
        if (!backup) return logs::warning("The save is damaged and there is no backup");
        tree = readSave(*backup);
        if (!tree) return logs::warning("The save and its backup are both damaged");
        logs::warning("The save is damaged; its backup is restored");
        // The good copy takes the damaged one's place, so the next start reads it directly.
        store.set(kDataKey, *backup);
    }
    if (SaveText::complete(*tree)) {
        SaveText::readLocal(*tree, self, SettingData::instance(), GameServer::ServerTime());
    }
    // Makes the next save's stamp later than the loaded one, even if the clock has been set back
    // since.
    self.lastStamp_ = std::max(self.lastStamp_, SaveText::stampOf(*tree));
    // Notes whose farm this is; `CloudLoad` compares it with the player id once a login may have
    // changed that.
    self.localOwner_ = self.playerID;
    // The account record is an extra for old saves; failing to make it must not undo a load that
    // has succeeded.
    try {
        makeAccountRecord(*tree, self.playerID);
    } catch (const std::exception& fault) {
        logs::warning("The account record of an older save could not be made: {}", fault.what());
    }
}

void SaveData::UpdateStats(const Json& stats) {
    // Null statistics leave the figures alone; anything else overwrites all seven with the
    // server's.
    if (stats.isNull()) return;
    SaveData& self = instance();
    self.level = stats["playerLvl"].asInt();
    self.xp = stats["xp"].asInt();
    self.coin = stats["coin"].asInt();
    self.gem = stats["gem"].asInt();
    self.ticketC = stats["tickC"].asInt();
    self.ticketG = stats["tickG"].asInt();
    self.tutorialStage = stats["tutorialStage"].asInt();
}

void SaveData::forgetOtherAccount() {
    // Moving the record out empties the slot, so `instance()` below makes a fresh one. Identity,
    // level and balances are carried over as the current account's; the sheep, items and last
    // stamp are not, and start again from their defaults.
    std::unique_ptr<SaveData> other = std::move(slot());
    SaveData& self = instance();
    self.playerID = other->playerID;
    self.playerName = other->playerName;
    self.fbID = other->fbID;
    self.googleID = other->googleID;
    self.tutorialStage = other->tutorialStage;
    self.level = other->level;
    self.xp = other->xp;
    self.coin = other->coin;
    self.gem = other->gem;
    self.ticketC = other->ticketC;
    self.ticketG = other->ticketG;
    self.saveTime = other->saveTime;
    self.localOwner_ = self.playerID;
}

void SaveData::CloudLoad() {
    SaveData& self = instance();
    // A local save of another account must neither stand for this one nor keep its cloud copy out.
    if (!self.localOwner_.empty() && !self.playerID.empty() && self.localOwner_ != self.playerID) {
        logs::info("The local save belongs to another account and is set aside");
        forgetOtherAccount();
    }
    if (SettingData::instance().cloudSave != 1 || GameServer::AccessToken().empty()) return;
    cloudLoading = true;
    // `instance()` is asked again because `forgetOtherAccount` may have destroyed the record that
    // `self` refers to.
    GameServer::downloadSave(bindTo(instance(), &SaveData::OnCloudLoadComplete));
}

void SaveData::OnCloudLoadComplete(OptionalText error, OptionalText message) {
    cloudLoading = false;
    if (error || !message || message->size() < kShortestCloudSave) return;
    const std::optional<Json> cloud = Json::tryParse(*message);
    if (!cloud || !cloud->isObject()) return;
    // Only a strictly older copy is refused; one with an equal stamp is still merged.
    if (SaveText::stampOf(*cloud) < timeStamp) return logs::info("old save");
    // The next local save must be stamped later than the copy merged here, or that copy would
    // count as the newer one at the next login.
    lastStamp_ = std::max(lastStamp_, SaveText::stampOf(*cloud));
    SaveText::readIdentity(*cloud, *this);
    // An incomplete copy still gives its identity fields, but nothing of its farm.
    if (!SaveText::complete(*cloud)) return;
    SaveText::readCloud(*cloud, *this, SettingData::instance(), GameServer::ItemList(), GameServer::ServerTime());
    // The cloud copy is read into the settings as well, so the sound volume is brought into line
    // with them.
    SystemSettings::SoundSettings::updateVolume();
}

}  // namespace ovandrel
