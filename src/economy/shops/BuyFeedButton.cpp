#include "economy/shops/BuyFeedButton.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "farm/Feed.h"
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

constexpr const char* kFeedTemplates = "Feed/";
// How far from the middle of the view a portion may land, in world units.
constexpr float kFeedSpread = 2;

}  // namespace

void BuyFeedButton::start() {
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

Feed* BuyFeedButton::dropFeed(const std::string& id) {
    const Camera* view = Camera::main();
    if (!view) return nullptr;
    const Vec3 centre = view->transform().position();
    const Vec2 spot = Vec2(centre) + kFeedSpread * Random::game().insideUnitCircle();
    GameObject* made = Templates::instantiate(kFeedTemplates + id, Vec3(spot, 0));
    return made ? made->getComponent<Feed>() : nullptr;
}

void BuyFeedButton::OnDialogue(bool yes) {
    if (!yes) return;
    Feed* feed = dropFeed(feedID);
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

void BuyFeedButton::onCoinSpent(OptionalText, OptionalText) {}

}  // namespace ovandrel
