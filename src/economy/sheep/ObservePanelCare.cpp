/*
 * Sells care for the sheep shown: a confirmation leads to a gem check, a local payment and a
 * server query, and the sheep changes only in the callbacks. Curing and growing up need a second
 * query for the server's status, and the busy overlay raised at payment stays until that one
 * answers. The callbacks look the subject up again because the sheep may have left in the
 * meantime. Those of the plush and the vaccine also serve as video rewards, so they can run
 * without a payment.
 */
#include <algorithm>
#include <charconv>

#include "economy/sheep/ObservePanel.h"
#include "farm/Sheep.h"
#include "farm/SheepList.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "widgets/AdsController.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::MorVaneProfileCallback;
using MorVaneLogin::PetAction;
using MorVaneLogin::PetQuery;
using MorVaneLogin::StatsAction;
using MorVaneLogin::StatsQuery;
using TextLocalization::Language;

constexpr const char* kGem = "gem";

ItemCost gems(int amount) {
    return {InGameCurrency::gem, amount};
}

int petID(const Sheep& sheep) {
    // from_chars leaves the id at 0 when the text does not start with a number.
    int id = 0;
    std::from_chars(sheep.sheepID.data(), sheep.sheepID.data() + sheep.sheepID.size(), id);
    return id;
}

void raise(float& value) {
    // Values stop at a full bar: 0.3 becomes 0.8, but 0.7 becomes 1.0.
    value = std::min(value + ObservePanel::kCareGain, 1.0f);
}

}  // namespace

void ObservePanel::payGems(int price, MorVaneProfileCallback paid) {
    Loading::Show();
    // The gems leave the local balance before the server answers, so callers must have checked
    // canAfford() first.
    SaveData::pay(gems(price));
    GameServer::statsQuery(StatsQuery(StatsAction::spend, kGem, price), std::move(paid));
}

void ObservePanel::refuseGems() {
    TextEffect::ShowRed(Language::text("cannotAffordGem"));
}

// Care that the player cannot afford may be had for watching a video instead.
void ObservePanel::offerVideo(const char* question, std::string_view placement) {
    // The window answers after this function has returned, so the captured placement must view
    // text that outlives the call.
    ConfirmationWindow::Create(Language::text(question), [placement](bool watch) {
        if (watch) MorVaneAds::AdsController::ShowRewardedAd(placement);
    });
}

int ObservePanel::vaccinePrice() {
    const Sheep* sheep = subject.get();
    return sheep && sheep->status == Sheep::kSick ? kCurePrice : kVaccinePrice;
}

// The plush.

void ObservePanel::UseDoll() {
    ConfirmationWindow::Create(Language::text("confirmDoll"), gems(kDollPrice), bound(&ObservePanel::ConfirmDoll));
}

void ObservePanel::ConfirmDoll(bool result) {
    if (!result) return;
    if (!SaveData::canAfford(gems(kDollPrice))) {
        refuseGems();
        offerVideo("adAsk_Doll", MorVaneAds::AdsController::kDoll);
        return;
    }
    payGems(kDollPrice, bound(&ObservePanel::OnDollPaid));
}

void ObservePanel::OnDollPaid(OptionalText error, OptionalText /*message*/) {
    Loading::Hide();
    if (error) return;
    Sheep* sheep = subject.get();
    if (!sheep) return;
    // No redraw is needed, as update() eases the open panel's bar up to the new value.
    raise(sheep->happiness);
    SaveData::save();
}

// The vaccine, which cures a sick sheep.

void ObservePanel::UseVaccine() {
    const Sheep* sheep = subject.get();
    const bool sick = sheep && sheep->status == Sheep::kSick;
    ConfirmationWindow::Create(Language::text(sick ? "confirmCure" : "confirmVaccine"), gems(vaccinePrice()),
                               bound(&ObservePanel::ConfirmVaccine));
}

void ObservePanel::ConfirmVaccine(bool result) {
    if (!result) return;
    // Read once so that the check and the payment use the same price: 5 gems for a sick sheep, 1
    // otherwise.
    const int price = vaccinePrice();
    if (!SaveData::canAfford(gems(price))) {
        refuseGems();
        offerVideo("adAsk_Vaccine", MorVaneAds::AdsController::kVaccine);
        return;
    }
    payGems(price, bound(&ObservePanel::OnVaccinePaid));
}

void ObservePanel::OnVaccinePaid(OptionalText error, OptionalText /*message*/) {
    Sheep* sheep = subject.get();
    const bool sick = sheep && sheep->status == Sheep::kSick;
    // Only a sick sheep with no error goes on to the cure query; on the other paths, a missing
    // sheep included, nothing later would lower the overlay.
    if (error || !sick) Loading::Hide();
    if (error || !sheep) return;
    raise(sheep->health);
    if (!sick) {
        SaveData::save();
        return;
    }
    // The overlay stays up until the server has cured the sheep too.
    GameServer::petQuery(PetQuery(PetAction::updateStatus, petID(*sheep), Sheep::kAdult),
                         bound(&ObservePanel::OnSheepCured));
}

void ObservePanel::OnSheepCured(OptionalText error, OptionalText /*message*/) {
    Loading::Hide();
    if (error) return;
    Sheep* sheep = subject.get();
    if (!sheep) return;
    sheep->Cure();
    // The cure changes the breed text and the buttons, which update() does not touch.
    redraw();
    SaveData::save();
}

// Growing a lamb up at once.

void ObservePanel::UseFastGrowth() {
    ConfirmationWindow::Create(Language::text("confirmFastGrowth"), gems(kFastGrowthPrice),
                               bound(&ObservePanel::ConfirmFastGrowth));
}

void ObservePanel::ConfirmFastGrowth(bool result) {
    if (!result) return;
    if (!SaveData::canAfford(gems(kFastGrowthPrice))) {
        refuseGems();
        return;
    }
    payGems(kFastGrowthPrice, bound(&ObservePanel::OnFastGrowthPaid));
}

void ObservePanel::OnFastGrowthPaid(OptionalText error, OptionalText /*message*/) {
    const Sheep* sheep = subject.get();
    // The overlay comes down here only when the growth ends early; otherwise OnSheepUpdate()
    // lowers it.
    if (error || !sheep) {
        Loading::Hide();
        return;
    }
    GameServer::petQuery(PetQuery(PetAction::updateStatus, petID(*sheep), Sheep::kAdult),
                         bound(&ObservePanel::OnSheepUpdate));
}

void ObservePanel::OnSheepUpdate(OptionalText error, OptionalText /*message*/) {
    Loading::Hide();
    if (error) return;
    Sheep* lamb = subject.get();
    if (!lamb) return;
    // Growing up can yield another Sheep object, so the subject has to move to it before the
    // redraw; on null the old subject stays.
    if (Sheep* adult = SheepList::SpeedGrow(*lamb)) subject = adult;
    redraw();
    SaveData::save();
}

}  // namespace ovandrel
