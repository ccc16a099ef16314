#pragma once

#include <string>
#include <string_view>

#include "state/OvanderMissionEnum.h"

namespace ovandrel {

/// The player's standing goal once the tutorial is over: earn coins, grow lambs, evolve sheep, sell goods or breed.
/// It draws a mission and announces it in the speaker's window, counts the farm's news towards it, and on reaching
/// the target announces the reward, pays it as that line shows and draws the next mission at once. The mission and
/// its progress live in the save record.
class OvanderMission {
public:
    /// What a mission counts.
    enum class Counts { coins, grownLambs, evolutions, goods, bredLambs };

    struct Mission {
        OvanderMissionEnum value;
        /// Also the key of the mission's text.
        const char* name;
        Counts counts;
        int target;
        const char* targetText;
        int xp;
        int coins;
        /// The building that must stand before the mission is drawn; empty for none.
        const char* building;
        /// For goods of one material, the first four letters of their code; empty for any goods.
        const char* material;
    };

    /// The row of a mission; none for `none` or a value outside the table.
    static const Mission* info(OvanderMissionEnum mission);
    /// The key of the mission's category: "coinMission", "growMission", "productMission" or "breedMission".
    static std::string_view category(OvanderMissionEnum mission);

    /// Tells the player in the speaker's window which mission has arrived.
    static void Announce(OvanderMissionEnum mission);
    /// Draws a mission among those whose building stands, and announces it. The caller stores it.
    static OvanderMissionEnum Generate();
    /// Whether a plot holds a building of `type`, in any state.
    static bool HasBuilding(std::string_view type);

    /// Coins earned by a sale.
    static void AddCoinEarned(int coin);
    /// A sale of `count` goods of the code `item`, such as "W001A".
    static void AddProductSold(std::string_view item, int count);
    static void AddGrow();
    static void AddEvolve();
    static void AddBreed();

    /// The current mission's target as the player reads it, "0" without a mission.
    static std::string ProgressTotal();

    /// Pays a reward: coins here and on the server, experience through the server.
    static void GetReward(int xp, int coin);

    /// Lets the farm's sheep tell the missions when a lamb grows up or a sheep evolves; connects only once.
    static void listenToSheep();

private:
    static void count(Counts kind, int amount, std::string_view item = {});
    static void complete(const Mission& done);
};

}  // namespace ovandrel
