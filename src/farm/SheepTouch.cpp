#include "base/Random.h"
#include "engine/Collider.h"
#include "farm/Draggable.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "farm/SheepTools.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

// An inspection this soon after the last one, of any sheep, is dropped.
constexpr double kInspectionPause = 1;
constexpr float kPettingGain = 0.05f;
constexpr int kRewardedPettings = 3;
constexpr float kPettingSeconds = 2.5f;
constexpr float kCombChance = 0.5f;

}  // namespace

void Sheep::onPress(bool pressed) {
    if (pressed) {
        walker.feel(EmoState::none);
        isDragged = false;
        walk();
        picked = true;
        walker.setPlayback(Walker::kHeldPlayback);
        // Never cancelled: lifted before it fires, the press was a tap.
        if (!dummy) invoke(&Sheep::Inspect, kInspectDelay);
        return;
    }
    if (busy) return;
    picked = false;
    walker.setPlayback(1);
    if (!dummy && hunger <= kEatingHunger && onFarm() && scanFeed()) return;
    chooseBehaviour();
}

void Sheep::onDrag(Vec2 /*delta*/) {
    isDragged = true;
}

void Sheep::Inspect() {
    if (isDragged) return;
    const double now = time().now();
    // A clock behind the last inspection belongs to a game started again in the same process, not to a quick tap.
    if (now >= observeTime && now - observeTime < kInspectionPause) return;
    observeTime = now;
    if (!picked || status > kAdult) {
        SheepEvents::inspect.emit(*this);
        return;
    }
    if (status == kAdult && harvestDue(wooltime) && ShearReady()) {
        startRoutine(Shearing());
        return;
    }
    if (status == kAdult && gender == 0 && harvestDue(milktime) && MilkReady()) {
        startRoutine(Milking());
        return;
    }
    const SheepTools& tools = SheepTools::shared();
    // The comb when the dice ask for it and the warehouse has room, else the hand, else the comb if it is free.
    const bool combRolled = Random::game().value() > kCombChance;
    const bool combFree = !SheepTools::inUse(tools.petComb);
    const bool handFree = !SheepTools::inUse(tools.petHand);
    if (combFree && ((combRolled && !SheepEvents::WarehouseFull()) || !handFree)) {
        startRoutine(Petting(tools.petComb, &LiveSheep::health));
    } else if (handFree) {
        startRoutine(Petting(tools.petHand, &LiveSheep::happiness));
    } else {
        SheepEvents::inspect.emit(*this);
    }
}

Routine Sheep::Petting(Handle<GameObject> tool, float LiveSheep::*raised) {
    beginHandling();
    ++petted;
    const bool rewarded = petted <= kRewardedPettings;
    if (rewarded) {
        joy();
        this->*raised += kPettingGain;
    } else {
        bored();
    }
    showTool(tool);
    co_await seconds(kPettingSeconds);
    endHandling(tool);
    if (rewarded) SaveData::earnXp(star() / 2 + 1);
}

void Sheep::beginHandling() {
    busy = true;
    walker.setPlayback(1);
    if (draggable) draggable->setEnabled(false);
    if (Collider* own = collider()) own->setEnabled(false);
}

void Sheep::endHandling(const Handle<GameObject>& tool) {
    if (tool) tool->setActive(false);
    busy = false;
    if (Collider* own = collider()) own->setEnabled(true);
    if (draggable) draggable->setEnabled(true);
    onPress(false);
}

void Sheep::showTool(const Handle<GameObject>& tool) {
    if (!tool) return;
    tool->transform().setPosition(transform().position());
    tool->setActive(true);
}

Handle<GameObject> Sheep::takeTool(const Handle<GameObject>& first, const Handle<GameObject>& second) {
    Handle<GameObject> tool = SheepTools::inUse(first) ? second : first;
    showTool(tool);
    return tool;
}

}  // namespace ovandrel
