/*
 * Sells the sheep under inspection. A tap asks for confirmation, a confirmed sale fixes the price
 * and notes the sheep's details, and the server's acceptance then books the revenue, opens the
 * sold panel and removes the sheep. The price and the sale record are members because callbacks
 * need them after the sheep may have gone. Errors of the follow-up queries are ignored, so the
 * status change alone decides whether the sale stands.
 */
#include "economy/sheep/SellSheepButton.h"

#include <charconv>

#include "economy/missions/OvanderMission.h"
#include "economy/sheep/ObservePanel.h"
#include "economy/sheep/SoldPanel.h"
#include "farm/Sheep.h"
#include "farm/SheepList.h"
#include "farm/spawner/SheepSpawner.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/OpenPanelButton.h"
#include "widgets/TextEffect.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::PetAction;
using MorVaneLogin::PetQuery;
using MorVaneLogin::StatsAction;
using MorVaneLogin::StatsQuery;
using TextLocalization::Language;

constexpr const char* kServerDate = "MM-dd-yyyy";
// The first sale is the tutorial's step from its second stage to its third.
constexpr int kTutorialBefore = 2;
constexpr int kTutorialAfter = 3;

int petID(const std::string& sheepID) {
    int id = 0;
    std::from_chars(sheepID.data(), sheepID.data() + sheepID.size(), id);
    return id;
}

void refuseNoSheep() {
    TextEffect::QueueRed(Language::text("No Sheep selected"));
}

}  // namespace

int SellSheepButton::priceOf(const Sheep& sheep) {
    // Lambs and sick, old or ghost sheep bring nothing.
    if (sheep.status != Sheep::kAdult) return 0;
    const int price = OvandarConfig::SheepCfg()[sheep.breedName]["price"].asInt();
    // A curse halves the price in whole coins: 75 becomes 37.
    return SaveData::instance().curse > 0 ? price / 2 : price;
}

int SellSheepButton::experienceOf(int star) {
    // The integer division pairs the stars: 1 and 2 give 5, 3 and 4 give 8, and 5 gives 11.
    return (star - 1) / 2 * 3 + 5;
}

void SellSheepButton::released() {
    WidgetSound::play(kClick);
    if (!ObservePanel::subject) {
        refuseNoSheep();
        return;
    }
    ConfirmationWindow::Create(Language::text("confirmSell"), bound(&SellSheepButton::OnDialogue));
}

void SellSheepButton::OnDialogue(bool result) {
    if (!result) return;
    // Looked up again because the sheep may have left the farm while the window was open.
    Sheep* sheep = ObservePanel::subject.get();
    if (!sheep) {
        refuseNoSheep();
        return;
    }
    price_ = priceOf(*sheep);
    sale_ = {sheep, sheep->sheepID, sheep->breedName, sheep->star()};
    GameServer::petQuery(PetQuery(PetAction::updateStatus, petID(sale_.petID), kSold),
                         bound(&SellSheepButton::onPetSold));
    Loading::Show();
}

void SellSheepButton::onPetSold(OptionalText error, OptionalText /*message*/) {
    Loading::Hide();
    // Nothing is paid for a sheep that the server still has: a sale that failed can be tried again.
    if (error) return;
    // A sale at price 0 skips the revenue, the gallery and the experience, but the sheep still
    // leaves and counts as sold.
    if (price_ >= 1) book(sale_);
    SoldPanel::sellingPrice = price_;
    // Opened before the sheep is removed, since the sold panel reads the inspection panel's
    // subject, which empties once the sheep leaves the farm. The price is set first for the same
    // panel.
    OpenPanelButton::Open(soldPanel.get());
    if (Sheep* sheep = sale_.sheep.get()) SheepList::RemoveSheep(*sheep);
    SaveData& save = SaveData::instance();
    ++save.sheepSoldTotal;
    GameServer::statsQuery(StatsQuery(StatsAction::set, "sheepSold", save.sheepSoldTotal),
                           bound(&SellSheepButton::onUpdate));
    TutorialSteps::reach(kTutorialBefore, kTutorialAfter);
    if (SheepSpawner::remindPlayer) SheepSpawner::remindPlayer();
    SaveData::save();
}

void SellSheepButton::book(const Sale& sale) {
    SaveData::earnCurrency(InGameCurrency::coin, price_);
    GameServer::statsQuery(StatsQuery(StatsAction::earn, "coin", price_), bound(&SellSheepButton::onCoinUpdate));
    GameServer::galleryQuery(sale.breed, bound(&SellSheepButton::onGalleryUpdate));
    SaveData& save = SaveData::instance();
    save.dailyRevenue += price_;
    // The best day only rises: with a best of 300, a day going from 250 to 350 lifts it to 350.
    if (save.dailyRevenueHi < save.dailyRevenue) save.dailyRevenueHi = save.dailyRevenue;
    save.revenueTotal += price_;
    save.salesDate = GameServer::ServerTime().format(kServerDate);
    // The server's day's revenue is the best day's.
    GameServer::statsQuery(StatsQuery(StatsAction::set, "dailyRevenue", save.dailyRevenueHi),
                           bound(&SellSheepButton::onUpdate));
    SaveData::earnXp(experienceOf(sale.star));
}

// The coin missions count the sale whatever the server said of its coins.
void SellSheepButton::onCoinUpdate(OptionalText /*error*/, OptionalText /*message*/) {
    OvanderMission::AddCoinEarned(price_);
}

void SellSheepButton::onGalleryUpdate(OptionalText /*error*/, OptionalText /*message*/) {
    // Sent once the gallery query has answered, even with an error.
    GameServer::statsQuery(StatsQuery(StatsAction::set, "sheepUnlocked", SaveData::sheepUnlocked()),
                           bound(&SellSheepButton::onUpdate));
}

// Nothing waits for these statistics, so their answers need no action.
void SellSheepButton::onUpdate(OptionalText /*error*/, OptionalText /*message*/) {}

}  // namespace ovandrel
