/*
 * Books a mail's currency in the local save and words the mail's contents for display, reading
 * rewardEnum for a currency and rewardString for the rest.
 */
#include "flow/mail/ClientReward.h"

#include "state/ItemCost.h"
#include "state/Language.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

// Gives a text key; a number outside 1 to 5, 0 included, gives "coin".
const char* currencyName(int currency) {
    switch (currency) {
        case 1: return "credit";
        case 2: return "gem";
        case 3: return "tickC";
        case 4: return "tickR";
        case 5: return "tickG";
        default: return "coin";
    }
}

}  // namespace

void ClientReward::collect() const {
    if (type == RewardType::currency) SaveData::earnCurrency(static_cast<InGameCurrency>(rewardEnum), amount);
}

std::string ClientReward::describe() const {
    if (type == RewardType::currency) return Language::text(currencyName(rewardEnum)) + " " + std::to_string(amount);
    std::string text = Language::text(rewardString);
    // 3 adds " x3", while an amount of 1 leaves the bare name.
    if (amount > 1) text += " x" + std::to_string(amount);
    return text;
}

}  // namespace ovandrel
