#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Handle.h"
#include "engine/MBehaviour.h"
#include "engine/Routine.h"

namespace ovandrel {

class Sprite;

/// A portion of food lying on the farm. Let go next to a hungry sheep, it is walked to and eaten, and then fades.
class Feed : public MBehaviour {
public:
    static constexpr float kReach = 1.5f;
    static constexpr float kLinger = 0.4f;
    /// Of the fade, per second.
    static constexpr float kFadeSpeed = 0.3f;
    static constexpr float kBonusPerRank = 0.005f;
    /// The object templates of the feeds are this folder and the key of the feed's row.
    static constexpr std::string_view kTemplates = "Feed/";

    /// Registers a template for every row of the feed table.
    static void addTemplates();

    /// The key of its row in the feed table.
    std::string feedID;
    /// The food id that favourite foods name.
    int id = 0;
    std::array<Handle<Sprite>, 2> sprites;

    /// What every meal adds to happiness and to health, from the feed building's rank.
    static float GetBuildingBonus();
    static void UpdateBonus();
    static void ResetStatic() { bonus = -1; }

    void onPress(bool pressed) override;
    /// Lingers, fades, calls `done` once and goes.
    void fadeOut(Callback<> done);
    /// Being eaten: it is on its way out.
    bool fading() const { return hasRoutines(); }

protected:
    void start() override;

private:
    void lieOnTheGround();
    Routine disappear(Callback<> done);

    static inline float bonus = -1;
};

}  // namespace ovandrel
