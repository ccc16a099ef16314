#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Handle.h"
#include "base/Json.h"
#include "base/Signal.h"
#include "engine/LogTime.h"
#include "server/ProfileCallback.h"
#include "state/FarmEventEnum.h"
#include "state/FarmItem.h"
#include "state/ItemCost.h"
#include "state/LiveSheep.h"
#include "state/OvanderMissionEnum.h"

namespace ovandrel {

/// The player's local game state: identity, balances, progress, owned items, the farm events and the curse, the
/// decorations, the mission, the live sheep and the last loaded save tree. Everyone reaches the one record through
/// `instance`; it is saved to the preferences store and mirrored to the cloud.
///
/// A text that the load found absent stands as "" here.
class SaveData : public Tracked {
public:
    static constexpr int kEventSlots = 10;
    /// The play-time clock gains a hundredth of an hour every 36 seconds.
    static constexpr float kPlayTimeInterval = 36;
    static constexpr float kPlayTimeIncrement = 0.01f;

    SaveData() { totalPlayingTime.renameLooper("Total Playing Time"); }
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    /// Made with the defaults on first use.
    static SaveData& instance();
    /// Clears `cloudLoading` and replaces the record by a fresh one, for a restart or a logout.
    static void Release();

    /// True while a cloud copy is being fetched; the boot waits for it.
    static inline bool cloudLoading = false;

    /// Tells the farm's HUD that a balance, the level or the experience changed.
    static inline Signal<> updateHUD;

    std::string playerID;
    std::string playerName;
    std::string fbID;
    std::string googleID;
    /// 0 not started to 12 finished; only the login may lower it.
    int tutorialStage = 0;
    int level = 1;
    int xp = 0;
    int coin = 1000;
    int gem = 10;
    int ticketC = 0;
    int ticketG = 0;
    int dailyRevenueHi = 0;
    /// Revenue of the day `salesDate` names.
    int dailyRevenue = 0;
    /// "MM-dd-yyyy".
    std::string salesDate;
    int sheepSoldTotal = 0;
    int revenueTotal = 0;
    /// Hours of play.
    LogTime totalPlayingTime{kPlayTimeInterval, kPlayTimeIncrement};
    OvanderMissionEnum currentMission = OvanderMissionEnum::none;
    int missionProgress = 0;
    /// The owned farm items, a bit each; see `HasItem`.
    int items = 0;
    /// When the food plan, which feeds the sheep while the player is away, runs out.
    DateTime foodExpire;
    /// Minutes of the time away in which the food plan fed the sheep; worked out at farm start, never saved.
    double minutesFed = 0;
    /// How often each farm event struck, by `FarmEventEnum`.
    std::array<int, kEventSlots> eventOccurred{};
    /// The server time written with the save that was loaded.
    DateTime timeStamp;
    /// The device clock at the last save; never saved.
    DateTime saveTime;
    FarmEventEnum currentEvent = FarmEventEnum::none;
    /// For a famine, the feed button that it blocks.
    int eventArg = 0;
    DateTime eventTime;
    /// Above 0 the farm is cursed.
    int curse = 0;
    DateTime curseTime;
    /// No harvest while the food plan is in force; never saved.
    bool noHarvest = false;
    /// The live sheep in the order they were enlisted.
    std::vector<Handle<LiveSheep>> Sheeps;
    std::string activeTree;
    std::string activePot;
    std::string activeFence;
    std::string activeGround;
    std::string activeStatue;
    std::string activeCharacter;
    /// The last loaded save tree; only a tree with sheep records replaces it.
    Json saveJSON = Json::object();

    // Balances, experience, tutorial and items.

    /// Only coins and gems can be afforded; a price in any other currency never is.
    static bool canAfford(ItemCost cost);
    /// No floor and no test: callers ask `canAfford` first.
    static void pay(ItemCost cost);
    static void earnCurrency(InGameCurrency currency, int amount);
    /// Asks the server to add experience; level and experience follow its statistics when it answers.
    static void earnXp(int _xp);
    void onXpUpdated(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    static void levelUp();
    /// Raises the stage and tells the server; a stage at or below the current one does nothing.
    static void SetTutorialStage(int stage);
    /// The four foods share one bit.
    static bool HasItem(FarmItem item);
    static void AddItem(FarmItem item);
    static void RemoveItem(FarmItem item);
    /// For requests whose answer the record ignores.
    void OnCloudSaveComplete(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

    /// The per-sheep records of the loaded tree, keyed by pet id; null when it had none. Changes to a record reach
    /// the next save.
    static Json sheepJSON();
    /// The number of breeds in the server's gallery.
    static int sheepUnlocked();

    // The live sheep.

    /// Lists a spawned sheep under its server pet id.
    static void enlistSheep(LiveSheep& sheep, int id);
    /// Takes a sheep off the list.
    static void delistSheep(const LiveSheep& sheep);
    /// While the farm spawns its sheep one by one, a save keeps the loaded records of those not yet spawned.
    static void spawningStarted();
    static void spawningEnded();

    // The local save, the cloud copy and the server's statistics.

    /// Writes the whole state under "data" and hands it to the cloud upload. Never fails outward.
    static void save();
    /// Reads "data", or "backup" when "data" is damaged, once at boot. Never fails outward.
    static void load();
    /// The save text as `save` would write it now. Its stamp is the server's time in whole seconds, but always
    /// later than that of the save last loaded, merged or written.
    static std::string saveText();
    /// Copies the balances, level, experience and tutorial stage of the server's statistics.
    static void UpdateStats(const Json& stats);
    /// Fetches and merges the cloud copy when cloud saving is on and the player is signed in.
    static void CloudLoad();
    void OnCloudLoadComplete(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

private:
    friend class SaveText;

    static std::unique_ptr<SaveData>& slot();
    static void forgetOtherAccount();
    DateTime nextStamp() const;
    std::string textStamped(DateTime stamp) const;

    /// The stamp of the last save that this record loaded, merged or wrote; the next save is stamped later.
    DateTime lastStamp_;
    /// The account that the loaded local save belongs to.
    std::string localOwner_;
    /// Pet ids whose loaded records wait for their sheep to be spawned.
    std::set<std::string> unspawned_;
};

}  // namespace ovandrel
