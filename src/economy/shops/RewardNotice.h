#pragma once

#include <string>

#include "state/ItemCost.h"

namespace ovandrel {

/// The notices that tell the player what a video or an exchange earned.
class RewardNotice {
public:
    /// What the balloon's video earned: the amount and the currency's own name, "gem" or "coin".
    static std::string text(InGameCurrency currency, int amount);
    /// What the item shop's free video earned.
    static std::string freeGem(int gems);
    /// The floating text of an exchange: the coins that came.
    static std::string coinsReceived(int coins);
};

}  // namespace ovandrel
