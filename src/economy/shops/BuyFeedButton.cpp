/*
 * Sells a portion of feed for coins. The price is read from the feed table at start, a tap checks
 * the balance and opens the confirmation, and a yes drops the feed, takes the coins locally and
 * then reports the spending.
 */
#include "economy/shops/BuyFeedButton.h"

#include "base/Log.h"
#include "farm/Feed.h"
#include "farm/spawner/SheepSpawner.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/TextEffect.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

}  // namespace

void BuyFeedButton::start() {
    // feedID must be set before start runs, because the price is looked up once here and then
    // serves the check, the confirmation and the charge.
    myCost = ItemCost(InGameCurrency::coin, OvandarConfig::FeedCfg()[feedID]["price"].asInt());
}

void BuyFeedButton::released() {
    WidgetSound::play(kClick);
    if (!SaveData::canAfford(myCost)) {
        TextEffect::QueueRed(Language::text("cannotAfford"));
        return;
    }
    ConfirmationWindow::Create(Language::text("confirmBuy"), myCost, bound(&BuyFeedButton::OnDialogue));
}

void BuyFeedButton::OnDialogue(bool yes) {
    if (!yes) return;
    Feed* feed = SheepSpawner::AddFeed(feedID);
    // Nothing is charged for a portion that could not be put down.
    if (!feed) {
        logs::warning("No feed {} could be put on the farm", feedID);
        return;
    }
    feed->feedID = feedID;
    feed->id = OvandarConfig::FeedCfg()[feedID]["id"].asInt();
    SaveData::pay(myCost);
    GameServer::statsQuery({MorVaneLogin::StatsAction::spend, "coin", myCost.amount},
                           bound(&BuyFeedButton::onCoinSpent));
}

// Empty because the coins were already taken before the report went out; an error undoes nothing.
void BuyFeedButton::onCoinSpent(OptionalText, OptionalText) {}

}  // namespace ovandrel
