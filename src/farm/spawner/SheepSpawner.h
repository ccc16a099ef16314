#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/MBehaviour.h"
#include "engine/Routine.h"
#include "farm/spawner/AwayEvents.h"
#include "farm/spawner/FarmLine.h"
#include "server/ProfileCallback.h"
#include "state/OvanderMissionEnum.h"

namespace ovandrel {

class Feed;
class GameObject;
class LifeStages;
class Sheep;

/// The farm scene's start-up object. As the farm opens it settles what happened while the player was away, then
/// ages and spawns the server's pets one a frame and saves; it also places the sheep, items and feed that others
/// bring onto the farm.
class SheepSpawner : public MBehaviour {
public:
    static constexpr std::array<Vec2, 14> kSpawnPoints{{{0, 0},
                                                        {0, 0},
                                                        {-4, 0},
                                                        {-3, 0},
                                                        {5, 0},
                                                        {7, 0},
                                                        {10, 0},
                                                        {11, 0},
                                                        {12, 0},
                                                        {13, 0},
                                                        {14, 0},
                                                        {15, 0},
                                                        {16, 0},
                                                        {17, 0}}};
    static constexpr Vec2 kFoodOffset{-4, 2};
    static constexpr Vec2 kDollOffset{-2, -2};
    static constexpr float kPlacementInwards = 0.4f;
    static constexpr int kPlacementTries = 5;
    static constexpr int kTips = 10;
    static constexpr int kTutorialOver = 11;
    /// A status above this is a sheep away in a breeding room.
    static constexpr int kParkedAbove = 99;
    static constexpr std::string_view kSheepPath = "Sheep/";
    static constexpr std::string_view kItemPath = "Item/";
    static constexpr std::string_view kFeedPath = "Feed/";

    // What the farm above provides; the farm scene connects it.

    /// The farm log.
    static inline FarmLine farmLog;
    /// Schedules the reminders that call the player back.
    static inline std::function<void()> remindPlayer;
    /// Picks the next mission.
    static inline std::function<OvanderMissionEnum()> newMission;

    // Scene values.

    /// Sheep scatter this far about their spawn point, bought feed this far about the camera.
    float spawnRadius = 1;
    float feedSpawnRad = 1;
    Handle<GameObject> CamTrans;
    Handle<GameObject> sunnyDoll;
    Handle<GameObject> vaccine;
    Handle<GameObject> savingplan;
    Handle<GameObject> famine;
    Handle<GameObject> snow;
    Handle<GameObject> rain;

    /// Every sheep this spawner made.
    std::vector<Handle<Sheep>> sheeps;

    static SheepSpawner* instance() { return instance_.get(); }
    /// The key suffix of the farm character's own texts: "-A", "-B", "-C", or none.
    static const std::string& CharSuffix() { return charSuffix_; }
    static GameObject* SunnyDoll();
    static GameObject* Vaccine();
    static GameObject* SavingPlan();

    /// A sheep from "Sheep/" + the template id, near the spawner; the caller enlists it with `SheepList::AddSheep`.
    static Sheep* AddSheep(std::string_view templateId);
    /// "Item/" + the name near the spawner: the food bowl and the doll in their places, the rest at spawn points.
    static GameObject* AddItem(std::string_view name);
    /// Bought feed, dropped about the camera.
    static Feed* AddFeed(std::string_view feedID);

    /// The next of the spawn offsets, round and round.
    Vec2 spawnPoint();
    Sheep* SpawnSheep(std::string_view path, Vec2 offset = Vec2(0));
    /// The pass's pet requests are sent and forgotten.
    void OnSheepUpdate(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    /// Whether every pet has been spawned and the farm saved.
    bool spawned() const { return spawned_; }

protected:
    void awake() override;
    void start() override;

private:
    void show(const AwayEvents::Looks& looks);
    void blockFeed();
    Routine spawning();
    void spawnPet(std::size_t index);
    void finish();
    void showItems();
    void giveMissionAndTip();
    Vec3 nearSpawner(Vec2 offset, float scatter) const;

    static void log(const std::string& text);

    static inline Handle<SheepSpawner> instance_;
    static inline std::string charSuffix_;

    int _spIdx = -1;
    bool spawned_ = false;
};

}  // namespace ovandrel
