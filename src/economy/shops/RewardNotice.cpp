#include "economy/shops/RewardNotice.h"

#include "server/ReplyFields.h"
#include "state/Language.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

}  // namespace

std::string RewardNotice::text(InGameCurrency currency, int amount) {
    const std::string name = Language::text(MorVaneLogin::ReplyFields::currencyKey(static_cast<int>(currency)));
    // The text marks the amount with NN and the currency's name with PP.
    return Language::filled(Language::filled(Language::text("adReward"), "NN", std::to_string(amount)), "PP", name);
}

std::string RewardNotice::coinsReceived(int coins) {
    return Language::filled(Language::text("coinReceived"), "NN", std::to_string(coins));
}

}  // namespace ovandrel
