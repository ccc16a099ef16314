#pragma once

#include <memory>
#include <string>

#include "base/Handle.h"
#include "engine/Routine.h"
#include "farm/Walker.h"
#include "server/ProfileCallback.h"
#include "state/LiveSheep.h"

namespace ovandrel {

class Draggable;
class Feed;
class GameObject;
class LogTime;
class Puppet;

/// One live sheep on the farm: its care record, and how it lives there. It wanders, sleeps and shows how it feels,
/// grows hungry and eats the food dropped for it, is picked up, inspected, petted, milked and shorn, and moves
/// between the ranch and the barn.
class Sheep : public LiveSheep {
public:
    static constexpr int kRanchCapacity = 10;
    static constexpr float kInspectDelay = 0.6f;
    static constexpr float kThrowDelay = 0.5f;
    static constexpr float kFeedReach = 1.5f;
    /// Fuller than this, a sheep looks for no food.
    static constexpr float kEatingHunger = 0.5f;
    static constexpr int kLamb = 0, kAdult = 1, kOld = 2, kSick = 3, kGhost = 4;

    /// Puts the sheep's components on an object made from a sheep template, once its look is on it.
    static void equip(GameObject& object, Puppet& look);

    // Room on the farm.

    static bool RanchFull();
    static int BarnLimit();
    static bool BarnFull();
    static void UpdateBarn();
    static void ResetStatic();
    /// Whether a pair of shears, or a milk bottle, is free.
    static bool ShearReady();
    static bool MilkReady();

    Walker walker;
    Draggable* draggable = nullptr;
    /// The sickness overlay.
    GameObject* mask = nullptr;
    /// A display sheep, outside the farm's rules.
    bool dummy = false;

    int star() const;
    bool hungry() const { return hunger < kEatingHunger; }
    bool onFarm() const { return status <= kSick; }
    bool isPicked() const { return picked; }
    bool isFeeding() const { return feeding; }
    bool isBusy() const { return busy; }
    bool hasHungerClock() const { return static_cast<bool>(hungerTimer); }

    // Poses.

    void flip() { walker.flip(); }
    void idle();
    void walk();
    void feed();
    void sleep();
    void joy();
    void bored();
    void milk();

    // Touch.

    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;
    void Inspect();

    // Hunger and eating.

    void hungerUpdate();
    void AddHunger(float totalTime);
    bool scanFeed();
    bool matchFood(int foodID);
    void eat(Feed& food);

    // Zones, parking and leaving.

    void Thrown();
    void ConfirmThrow(bool confirm);
    void GoToHell();
    void BackFromGrave();
    void GetSold();
    void Cure();

    void OnMilk(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void OnShear(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Routine AiLoop();
    void RegisterThrow();
    /// The loop's draw, also made on a release: wander, sleep or stand.
    void chooseBehaviour();
    void wander();

    Routine Petting(Handle<GameObject> tool, float LiveSheep::*raised);
    Routine Milking();
    Routine Shearing();
    void beginHandling();
    void endHandling(const Handle<GameObject>& tool);
    void showTool(const Handle<GameObject>& tool);
    bool harvestDue(const DateTime& cooldown) const;
    Handle<GameObject> takeTool(const Handle<GameObject>& first, const Handle<GameObject>& second);
    void harvested(DateTime& cooldown, const MorVaneLogin::OptionalText& error,
                   const MorVaneLogin::OptionalText& message);

    bool _matchFood(int foodID);
    /// Calls off a meal that the sheep is on its way to, so that the food can be touched and found again.
    void dropMeal();
    void consume();
    void finishedEating();

    void placeInZone();

    static inline double observeTime = 0;
    static inline int barnLimit = -1;

    bool picked = false;
    bool feeding = false;
    Handle<Feed> food;
    bool busy = false;
    bool isDragged = false;
    /// Parked out of sight, where it stays until it is brought back.
    bool away = false;
    std::unique_ptr<LogTime> hungerTimer;
};

}  // namespace ovandrel
