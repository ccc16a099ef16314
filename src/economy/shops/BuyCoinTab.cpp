#include "economy/shops/BuyCoinTab.h"

#include <limits>

#include "base/NumberFormat.h"
#include "economy/shops/BuyCoinBut.h"
#include "economy/shops/RewardNotice.h"
#include "platform/Platform.h"
#include "server/GameServer.h"
#include "server/ReplyFields.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

constexpr const char* kFrom = "gem";
constexpr const char* kTo = "coin";
// Shown while the exchange is on its way, in English in every language.
constexpr const char* kOnItsWay = "Gem => Coin";

}  // namespace

void BuyCoinTab::awake() {
    _instance = *this;
}

void BuyCoinTab::onDestroy() {
    if (_instance.get() == this) _instance = {};
}

void BuyCoinTab::setPriceLabel(Label& label) {
    priceLabel = label;
    label.setText(NumberFormat::N0(std::int64_t{gemCost_}));
}

void BuyCoinTab::setAmounts(const std::vector<BuyCoinBut*>& amounts) {
    amounts_.clear();
    for (BuyCoinBut* amount : amounts) amounts_.emplace_back(*amount);
    markChosen();
}

void BuyCoinTab::setGemCost(int gems) {
    gemCost_ = gems;
    if (Label* label = priceLabel.get()) label->setText(NumberFormat::N0(std::int64_t{gems}));
    markChosen();
}

void BuyCoinTab::markChosen() {
    for (const Handle<BuyCoinBut>& amount : amounts_) {
        if (BuyCoinBut* each = amount.get()) each->markSelected(each->gemCost == gemCost_);
    }
}

void BuyCoinTab::confirmBuy() {
    // The server is the only judge of the gem balance here.
    ConfirmationWindow::Create(Language::text("confirmBuy"), bound(&BuyCoinTab::OnDialogue));
}

void BuyCoinTab::OnDialogue(bool yes) {
    if (!yes) return;
    if (Platform::current().device.networkReachable()) TextEffect::QueueRed(std::string(kOnItsWay));
    const int gems = gemCost_;
    GameServer::currencyExchange(kFrom, kTo, gems, [gems](OptionalText error, OptionalText message) {
        OnTransactionCompleted(gems, std::move(error), std::move(message));
    });
}

// Settles the gems that were sent, whatever amount is chosen by the time the answer comes. A reply that names no
// whole number of coins is not an exchange: the gems are taken only together with the coins.
void BuyCoinTab::OnTransactionCompleted(int gemsSent, OptionalText error, OptionalText message) {
    if (error) return;
    const std::optional<long long> received = MorVaneLogin::ReplyFields::wholeNumber(message.value_or(""));
    if (!received || *received < 0 || *received > std::numeric_limits<int>::max()) return;
    const int coins = static_cast<int>(*received);
    SaveData::pay({InGameCurrency::gem, gemsSent});
    SaveData::earnCurrency(InGameCurrency::coin, coins);
    TextEffect::QueueRed(RewardNotice::coinsReceived(coins));
}

}  // namespace ovandrel
