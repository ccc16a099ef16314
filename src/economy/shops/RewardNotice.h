#pragma once

#include <string>

#include "state/ItemCost.h"

namespace ovandrel {

/// The notice that tells the player what a video earned: the amount and the name of what it was.
class RewardNotice {
public:
    static std::string text(InGameCurrency currency, int amount);
    /// The floating text of an exchange: the coins that came.
    static std::string coinsReceived(int coins);
};

}  // namespace ovandrel
