#include "flow/mail/ClientReward.h"

#include "economy/CurrencyNames.h"
#include "state/ItemCost.h"
#include "state/Language.h"
#include "state/SaveData.h"

namespace ovandrel {

using TextLocalization::Language;

void ClientReward::collect() const {
    if (type == RewardType::currency) SaveData::earnCurrency(static_cast<InGameCurrency>(rewardEnum), amount);
}

std::string ClientReward::describe() const {
    if (type == RewardType::currency) return Language::text(currencyKey(rewardEnum)) + " " + std::to_string(amount);
    std::string text = Language::text(rewardString);
    if (amount > 1) text += " x" + std::to_string(amount);
    return text;
}

}  // namespace ovandrel
