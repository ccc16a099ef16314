/*
 * Drives the breeding panel from the last building's plot, where a non-zero task means a pair is
 * away. `StartBreed`, `ConfirmBreed` and `OnBreedStart` send a pair off; `Collect`, `OnCollect`
 * and `welcomeLamb` bring it back, with a lamb if the server grants one. The two pickers hold the
 * pair throughout, and a parent's status records which room it is in. `RefreshPrice` sets the cost
 * that `StartBreed` checks and `OnBreedStart` pays, so it must follow each change of choice.
 */
#include "economy/breeding/BreedingRoom.h"

#include <charconv>
#include <string>

#include "base/NumberFormat.h"
#include "economy/breeding/SheepPicker.h"
#include "economy/buildings/BuildController.h"
#include "economy/missions/OvanderMission.h"
#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "farm/SheepList.h"
#include "farm/spawner/SheepSpawner.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::BuildAction;
using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

constexpr const char* kNoValue = "--";
// The leading decimal number of an id: "12a" gives 12. Text that starts with no number, or one too
// large for an int, leaves 0.
int petId(const std::string& sheepID) {
    int id = 0;
    std::from_chars(sheepID.data(), sheepID.data() + sheepID.size(), id);
    return id;
}

}  // namespace

void BreedingRoom::setParts(const Parts& parts) {
    price_ = parts.price;
    duration_ = parts.duration;
    workshopStatus_ = parts.workshopStatus;
    rams_ = parts.rams;
    ewes_ = parts.ewes;
    breedButtons_ = parts.breedButtons;
    collectButton_ = parts.collectButton;
}

void BreedingRoom::awake() {
    instance_ = *this;
}

// Read afresh on each call rather than kept, so callers see the plot as it is now.
MorVaneLogin::Build BreedingRoom::plot() {
    return BuildController::LastBuilding();
}

void BreedingRoom::onEnable() {
    refresh();
}

// Fills both pickers with sheep of one status; any gender other than `kRam` goes to the ewes'
// side.
void BreedingRoom::offerWhere(int status) {
    auto sideOf = [status](bool ram) {
        return SheepPicker::sheepWhere(
            [status, ram](const Sheep& sheep) { return sheep.status == status && (sheep.gender == kRam) == ram; });
    };
    if (SheepPicker* rams = rams_.get()) rams->offer(sideOf(true));
    if (SheepPicker* ewes = ewes_.get()) ewes->offer(sideOf(false));
}

void BreedingRoom::refresh() {
    // The state comes from the plot alone: nothing of the last plot shown carries over.
    countdown_.stop();
    setText(workshopStatus_, "");
    const MorVaneLogin::Build room = plot();
    if (room.task != 0) {
        setShown(breedButtons_, false);
        setShown(collectButton_, true);
        // `OnBreedStart` gave the parents this same sum as status, so the filter finds exactly the
        // sheep marked as away in this room.
        offerWhere(room.id + kAwayInRoom);
        // Comes after the offer, because the price is read from the pickers' index and rank.
        RefreshPrice();
        StartCountDown();
        return;
    }
    offerWhere(Sheep::kAdult);
    setShown(breedButtons_, true);
    setShown(collectButton_, false);
    // `StartCountDown` turns the switchers off, so an idle room has to decide them anew.
    if (SheepPicker* rams = rams_.get()) rams->showSwitcherForChoice();
    if (SheepPicker* ewes = ewes_.get()) ewes->showSwitcherForChoice();
    RefreshPrice();
}

void BreedingRoom::RefreshPrice() {
    const SheepPicker* rams = rams_.get();
    const SheepPicker* ewes = ewes_.get();
    // With a side unpicked, only the labels change and `breedCost_` keeps its former value;
    // `StartBreed` does its own check for a missing parent.
    if (!rams || !ewes || rams->index() < 0 || ewes->index() < 0) {
        setText(duration_, kNoValue);
        setText(price_, kNoValue);
        return;
    }
    setText(duration_, Language::duration(kBreedingSeconds));
    // The ranks are added before pricing: ranks 2 and 3 cost five times `kPricePerRank`.
    breedCost_ = {InGameCurrency::coin, (rams->rank() + ewes->rank()) * kPricePerRank};
    // The cast picks the whole-number `N0`; a plain int would convert equally well to the double
    // overload and be ambiguous.
    setText(price_, NumberFormat::N0(std::int64_t{breedCost_.amount}));
}

void BreedingRoom::ChangeRam() {
    SheepPicker* rams = rams_.get();
    if (!rams || rams->index() < 0) return;
    rams->next();
    RefreshPrice();
}

void BreedingRoom::ChangeEwe() {
    SheepPicker* ewes = ewes_.get();
    if (!ewes || ewes->index() < 0) return;
    ewes->next();
    RefreshPrice();
}

void BreedingRoom::StartBreed() {
    if (!rams_ || !ewes_ || !rams_->current() || !ewes_->current()) return;
    // Only the first obstacle is reported: a full ranch, then too little money, then a curse.
    if (Sheep::RanchFull()) {
        TextEffect::QueueRed(Language::text("tooManySheep"));
    } else if (!SaveData::canAfford(breedCost_)) {
        TextEffect::QueueRed(Language::text("cannotAfford"));
    } else if (SaveData::instance().curse > 0) {
        TextEffect::QueueRed(Language::text("wantNotBreed"));
    } else {
        ConfirmationWindow::Create(Language::text("confirmBreed"), bound(&BreedingRoom::ConfirmBreed));
    }
}

void BreedingRoom::ConfirmBreed(bool result) {
    // Both choices are read again, since either may have gone while the question was open.
    const Sheep* ram = rams_ ? rams_->current() : nullptr;
    const Sheep* ewe = ewes_ ? ewes_->current() : nullptr;
    if (!result || !ram || !ewe) return;
    Loading::Show();
    // The request carries the ram's id as text but the ewe's as a number.
    GameServer::breedQuery({BuildAction::task, plot().id, ram->sheepID, petId(ewe->sheepID)},
                           bound(&BreedingRoom::OnBreedStart));
}

void BreedingRoom::OnBreedStart(OptionalText error, OptionalText) {
    Loading::Hide();
    if (error) return;
    // Paid only once the server has accepted, so a refused request costs nothing and leaves both
    // parents in place.
    SaveData::pay(breedCost_);
    const int away = plot().id + kAwayInRoom;
    for (Sheep* parent : {ewes_ ? ewes_->current() : nullptr, rams_ ? rams_->current() : nullptr}) {
        if (!parent) continue;
        parent->status = away;
        parent->GoToHell();
    }
    // The pickers are not refilled here, so they still hold the pair that `OnCollect` will bring
    // back.
    StartCountDown();
}

// Serves both a task found under way by `refresh` and one just accepted in `OnBreedStart`, so it
// sets the buttons itself.
void BreedingRoom::StartCountDown() {
    if (SheepPicker* rams = rams_.get()) rams->showSwitcher(false);
    if (SheepPicker* ewes = ewes_.get()) ewes->showSwitcher(false);
    setShown(breedButtons_, false);
    setShown(collectButton_, true);
    countdown_.start(workshopStatus_.get(), plot().taskFinish);
}

void BreedingRoom::update() {
    countdown_.tick(time().delta(), workshopStatus_.get(), plot().taskFinish);
}

void BreedingRoom::Collect() {
    // The collect button is already shown while the countdown runs, so this check is what holds
    // back an early press.
    if (countdown_.running()) return;
    Loading::Show();
    GameServer::breedQuery({BuildAction::comtask, plot().id, 0}, bound(&BreedingRoom::OnCollect));
}

// Undoes the marking made in `OnBreedStart`; a null parent is skipped, so one missing sheep does
// not keep the other away.
void BreedingRoom::comeBack(Sheep* parent) {
    if (!parent) return;
    parent->status = Sheep::kAdult;
    parent->BackFromGrave();
}

void BreedingRoom::OnCollect(OptionalText error, OptionalText message) {
    Loading::Hide();
    if (error) return;
    setText(workshopStatus_, "");
    const Json reply = Json::tryParse(message.value_or("")).value_or(Json());
    const int lamb = reply["petID"].asInt();
    // The parents return whether or not there is a lamb, and before `refresh`, which offers an
    // idle room's sheep by their adult status.
    comeBack(ewes_ ? ewes_->current() : nullptr);
    comeBack(rams_ ? rams_->current() : nullptr);
    TextEffect::QueueRed(Language::text(lamb < 0 ? "breedFail" : "breedSuccess"));
    if (lamb < 0) {
        refresh();
        return;
    }
    welcomeLamb();
}

void BreedingRoom::welcomeLamb() {
    const MorVaneLogin::Pet pet = GameServer::LastPet();
    // The pet's type selects the config entry whose "child" names what to spawn. If nothing is
    // spawned, nothing is listed, counted or saved.
    Sheep* lamb = SheepSpawner::AddSheep(OvandarConfig::SheepCfg()[pet.type]["child"].asString());
    if (!lamb) return;
    // Listed under the server's id before the event goes out, so listeners get a sheep that has
    // already been entered.
    SheepList::AddSheep(*lamb, pet.id);
    SheepEvents::inspect.emit(*lamb);
    OvanderMission::AddBreed();
    // Comes last, after the lamb is listed and the mission has counted it.
    SaveData::save();
}

void BreedingRoom::Upgrade() {
    if (BuildController* controller = BuildController::instance()) controller->OpenGeneric();
}

}  // namespace ovandrel
