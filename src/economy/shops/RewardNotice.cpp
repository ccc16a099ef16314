#include "economy/shops/RewardNotice.h"

#include "server/ReplyFields.h"
#include "state/Language.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

// The texts mark the amount with NN and the currency's name with PP.
std::string filled(std::string line, std::string_view mark, const std::string& with) {
    if (const auto at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), with);
    return line;
}

}  // namespace

std::string RewardNotice::text(InGameCurrency currency, int amount) {
    const std::string name = Language::text(MorVaneLogin::ReplyFields::currencyKey(static_cast<int>(currency)));
    return filled(filled(Language::text("adReward"), "NN", std::to_string(amount)), "PP", name);
}

std::string RewardNotice::coinsReceived(int coins) {
    return filled(Language::text("coinReceived"), "NN", std::to_string(coins));
}

}  // namespace ovandrel
