#pragma once

#include <string>

namespace ovandrel {

/// What a mail carries: an amount of a currency, an item or a lamb.
struct ClientReward {
    enum class RewardType { currency = 0, item = 1, pet = 2 };

    RewardType type = RewardType::currency;
    /// The `InGameCurrency` of a currency.
    int rewardEnum = 0;
    /// The code of the item or the breed, which is also its text key.
    std::string rewardString;
    int amount = 0;

    ClientReward() = default;
    ClientReward(RewardType rewardType, int currency, int count)
        : type(rewardType), rewardEnum(currency), amount(count) {}

    /// Books a currency in the local balances; the server's reply has already booked items and lambs.
    void collect() const;
    /// What the attachment box says of it: the item's name and amount, or the currency's and the amount.
    std::string describe() const;
};

}  // namespace ovandrel
