/*
 * Runs a sacrifice in three steps: `Collect` asks the player, `ConfirmSac` sends the request, and
 * `OnSacrifice` applies the server's answer. The picker supplies the sheep until the request goes
 * out; from then on `offered_` names it. The offer is rebuilt when the panel is enabled and after
 * each successful sacrifice.
 */
#include "economy/breeding/Altar.h"

#include "economy/breeding/SheepPicker.h"
#include "economy/buildings/BuildController.h"
#include "farm/Sheep.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

bool grown(const Sheep& sheep) {
    return sheep.status == Sheep::kAdult || sheep.status == Sheep::kOld;
}

}  // namespace

void Altar::awake() {
    instance_ = *this;
}

void Altar::onEnable() {
    rebuild();
}

void Altar::rebuild() {
    SheepPicker* picker = picker_.get();
    if (!picker) return;
    picker->offer(SheepPicker::sheepWhere(grown));
    picker->showSwitcherForChoice();
}

void Altar::ChangeRam() {
    if (SheepPicker* picker = picker_.get()) picker->next();
}

void Altar::Collect() {
    SheepPicker* picker = picker_.get();
    if (!picker || !picker->current()) return;
    ConfirmationWindow::Create(Language::text("confirmSac"), bound(&Altar::ConfirmSac));
}

void Altar::ConfirmSac(bool result) {
    // The picker is asked again, since the answer comes later than the question and the choice may
    // have changed or gone.
    SheepPicker* picker = picker_.get();
    Sheep* sheep = picker ? picker->current() : nullptr;
    if (!result || !sheep) return;
    // Remembered apart from the picker, so that the reply removes the sheep that was sent even if
    // another is picked meanwhile.
    offered_ = *sheep;
    Loading::Show();
    GameServer::breedQuery({MorVaneLogin::BuildAction::destroy, BuildController::LastBuilding().id, sheep->sheepID, 0},
                           bound(&Altar::OnSacrifice));
}

void Altar::OnSacrifice(OptionalText error, OptionalText message) {
    Loading::Hide();
    // On an error the sheep keeps its status and stays on offer.
    if (error) return;
    if (Sheep* sheep = offered_.get()) {
        // Must precede `rebuild()`, whose filter `grown` would otherwise offer this sheep again.
        sheep->status = Sheep::kGhost;
        sheep->GoToHell();
    }
    // An absent or malformed reply becomes a null value, whose "item" reads as "" instead of
    // throwing.
    const Json reply = Json::tryParse(message.value_or("")).value_or(Json());
    TextEffect::QueueRed(Language::text({"getItem", reply["item"].asString()}));
    rebuild();
}

void Altar::Upgrade() {
    if (BuildController* controller = BuildController::instance()) controller->OpenGeneric();
}

}  // namespace ovandrel
