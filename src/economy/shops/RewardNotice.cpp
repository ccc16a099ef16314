/*
 * Builds the reward notices as plain strings from amounts the caller already holds, with no digit
 * grouping: 1500 coins from an exchange read "1500 Coin Received", and nothing here touches a
 * balance.
 */
#include "economy/shops/RewardNotice.h"

#include "server/ReplyFields.h"

namespace ovandrel {

// These notices stand in English in every language.

std::string RewardNotice::text(InGameCurrency currency, int amount) {
    return "Gain " + std::to_string(amount) + " " + MorVaneLogin::ReplyFields::currencyKey(static_cast<int>(currency)) +
           ".";
}

std::string RewardNotice::freeGem(int gems) {
    return "Gain " + std::to_string(gems) + " Gem.";
}

std::string RewardNotice::coinsReceived(int coins) {
    return std::to_string(coins) + " Coin Received";
}

}  // namespace ovandrel
