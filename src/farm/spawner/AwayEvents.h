#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "farm/spawner/FarmLine.h"
#include "server/Records.h"
#include "state/FarmEventEnum.h"
#include "state/FarmItem.h"

namespace ovandrel {

class Random;

/// What befell the farm while the player was away, settled once as the farm opens: a famine or curse that ran out,
/// the chance of a farm event against the items that ward it off (and may break doing so), the curse that ghosts
/// bring, and how much of the time away the food plan fed the sheep. It tells the farm log and leaves in the save
/// what the rest of the visit needs.
class AwayEvents {
public:
    /// An event strikes with 1 - e^(-rate x 3 x hours away).
    static constexpr float kEventRate = 0.00974f;
    static constexpr float kWardChance = 0.5f;
    static constexpr float kBreakChance = 0.125f;
    static constexpr float kCursePerGhost = 0.1f;
    static constexpr double kFamineMinutes = 30;
    static constexpr double kCurseHours = 23;
    static constexpr int kFeeds = 9;
    /// Events strike only farms past this level whose tutorial is over.
    static constexpr int kEventLevel = 3;
    static constexpr int kTutorialOver = 11;

    /// What the farm must show for this visit.
    struct Looks {
        bool snow = false;
        bool rain = false;
        bool famine = false;
        bool devil = false;
        bool feeder = false;
    };

    AwayEvents(Random& dice, DateTime now, std::string suffix, FarmLine log);

    /// Settles the time away on the game state, in order; `christmas` brings the snow.
    Looks settle(const std::vector<MorVaneLogin::Pet>& pets, bool christmas);

    static float eventChance(float hoursAway);
    static float curseChance(const std::vector<MorVaneLogin::Pet>& pets);

private:
    struct Ward;

    void endExpired();
    void rollEvent(Looks& looks);
    void strike(FarmEventEnum event, Looks& looks);
    void rollCurse(const std::vector<MorVaneLogin::Pet>& pets);
    void settleFoodPlan(Looks& looks);
    void line(std::string_view key);
    void plainLine(std::string_view key);

    Random& dice_;
    DateTime now_;
    std::string suffix_;
    FarmLine log_;
};

}  // namespace ovandrel
