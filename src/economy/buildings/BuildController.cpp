/*
 * Draws each plot from its record in the server's plot list and turns a tap into a purchase, a
 * speed-up, a completion or a panel. A plot's position indexes both the scene's buildings and the
 * server's list, and BuildTable sorts the record's type into building, empty land or unbought
 * land, which decides the look and the tap. Open stores the tapped position in lastOpen before
 * anything else happens, because the confirmation answers, the panels and the server replies that
 * follow all act on that plot.
 */
#include "economy/buildings/BuildController.h"

#include <cmath>

#include "base/Log.h"
#include "economy/buildings/BuildTable.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/OpenPanelButton.h"
#include "widgets/TextEffect.h"

namespace ovandrel {

using TextLocalization::Language;
namespace {

using MorVaneLogin::GameServer;
using Kind = BuildTable::PlotKind;

constexpr int kHomePlot = 0;
// The ranks at which a building changes its look.
constexpr int kLastSmallRank = 4;
constexpr int kLastMiddleRank = 9;

// Gives the second index into buildSprites. Both limits are inclusive: rank 4 still gives 0, rank
// 9 gives 1 and rank 10 gives 2.
std::size_t lookOfRank(int rank) {
    if (rank <= kLastSmallRank) return 0;
    return rank <= kLastMiddleRank ? 1 : 2;
}

}  // namespace

void BuildController::registerPanel(std::string type, GameObject& panel) {
    panels()[std::move(type)] = panel;
}

GameObject* BuildController::panelFor(std::string_view type) {
    const auto found = panels().find(type);
    return found == panels().end() ? nullptr : found->second.get();
}

// The map is built on the first call, so a panel can register before any controller exists. Its
// transparent comparison lets panelFor search by string_view without building a string.
std::map<std::string, Handle<GameObject>, std::less<>>& BuildController::panels() {
    static std::map<std::string, Handle<GameObject>, std::less<>> registered;
    return registered;
}

void BuildController::awake() {
    _instance = *this;
}

void BuildController::start() {
    // The unlocked count has to be set before the loop, because UpdateBuilding treats every
    // position at or above it as locked. The ids are set in the loop before each refresh, which
    // may name them in a warning.
    landUnlocked = BuildTable::unlockedPlots(GetBuildRank(kHomePlot));
    for (std::size_t each = 0; each < buildings.size(); ++each) {
        if (Building* one = buildings[each].get()) one->id = static_cast<int>(each);
        UpdateBuilding(static_cast<int>(each));
    }
}

void BuildController::onDestroy() {
    // Clears the shared handle only while it still points here, so a controller that has since
    // taken over in awake stays registered.
    if (_instance.get() == this) _instance = nullptr;
}

// The plot list and the table.

std::vector<BuildController::Build>& BuildController::BuildList() {
    return GameServer::BuildList();
}

// The pointer leads into the server's list itself and holds only while that list is not resized or
// replaced. UpdateBuilding, Open and LastBuilding therefore copy the record before going on.
const BuildController::Build* BuildController::record(int id) {
    const auto& plots = GameServer::BuildList();
    if (id < 0 || static_cast<std::size_t>(id) >= plots.size()) return nullptr;
    return &plots[static_cast<std::size_t>(id)];
}

std::string BuildController::GetBuildType(int id) const {
    const Build* plot = record(id);
    return plot ? plot->type : std::string();
}

int BuildController::GetBuildRank(int id) const {
    const Build* plot = record(id);
    return plot ? plot->rank : 0;
}

// The id in the plot's record, which the requests to the server carry; it is not the list position
// that the other methods take and that lastOpen holds.
int BuildController::bID(int id) const {
    const Build* plot = record(id);
    return plot ? plot->id : 0;
}

int BuildController::GetBrIDX(std::string_view type, int rank) const {
    return BuildTable::stepFrom(type, rank);
}

ItemCost BuildController::CostAt(int idx) const {
    return BuildTable::costAt(idx);
}

ItemCost BuildController::upgradeCost(std::string_view type, int rank) const {
    return BuildTable::costOrNothing(BuildTable::stepFrom(type, rank));
}

ItemCost BuildController::landCost(std::string_view type) const {
    return BuildTable::costOrNothing(BuildTable::stepFromType(type));
}

BuildController::Build BuildController::LastBuilding() {
    const BuildController* controller = instance();
    const Build* plot = controller ? record(controller->lastOpen) : nullptr;
    return plot ? *plot : Build{};
}

ItemCost BuildController::UpgradeCost() {
    const Build last = LastBuilding();
    return BuildTable::costOrNothing(BuildTable::stepFrom(last.type, last.rank));
}

int BuildController::UpgradeDuration() {
    const Build last = LastBuilding();
    const int idx = BuildTable::stepFrom(last.type, last.rank);
    // The row is tested first because buildSecAt needs a real one; -1 keeps "no next step" apart
    // from a step that takes 0 seconds.
    return idx < 0 ? -1 : BuildTable::buildSecAt(idx);
}

bool BuildController::CanUpgrade() {
    const Build last = LastBuilding();
    return BuildTable::canBuild(BuildTable::stepFrom(last.type, last.rank));
}

bool BuildController::CanBuild(int brIDX) {
    return BuildTable::canBuild(brIDX);
}

// Positive while the step runs and zero or negative once its finish has passed: a finish 90
// seconds ahead gives 90, one 30 seconds ago gives -30.
double BuildController::secondsLeft(const Build& plot) {
    return plot.upgradeFinish.secondsSince(GameServer::ServerTime());
}

int BuildController::speedUpGems(double secondsLeft) {
    const float minutes = static_cast<float>(secondsLeft / 60);
    // 900 seconds are 15 minutes, or 1.5 gems, rounded up to 2. A step 900 seconds overdue comes
    // to -1.5, which rounds up to -1, and the lower bound turns that into 0.
    return std::max(0, static_cast<int>(std::ceil(minutes * kGemsPerMinute)));
}

// The plots' looks.

Building* BuildController::plot(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= buildings.size()) return nullptr;
    return buildings[static_cast<std::size_t>(id)].get();
}

// A kind without a template of its own, none included, falls through to donePost, so the returned
// reference is valid for any value.
const std::string& BuildController::markerTemplate(Building::Marker kind) const {
    switch (kind) {
        case Building::Marker::coinPost: return coinPost;
        case Building::Marker::gemPost: return gemPost;
        case Building::Marker::hammer: return hammer;
        case Building::Marker::done:
        case Building::Marker::none: break;
    }
    return donePost;
}

void BuildController::UpdateBuilding(int id) {
    Building* one = plot(id);
    if (!one) return;
    const Build* plotRecord = record(id);
    // A plot beyond the list the server sent is left as the scene made it, like a locked one.
    if (id >= landUnlocked || !plotRecord) {
        one->setTappable(false);
        return;
    }
    one->setTappable(true);
    const Build current = *plotRecord;
    Sprite* ground = one->ground.get();
    Sprite* building = one->building.get();
    switch (BuildTable::kindOf(current.type)) {
        case Kind::building:
            if (ground) ground->setPicture(landEmpt);
            showBuilding(*one, current);
            // This stored price is the one UpgradeBuilding later checks and charges, so it must be
            // refreshed whenever the rank changes.
            one->upgradeCost = upgradeCost(current.type, current.rank);
            showConstruction(*one, current);
            return;
        case Kind::emptyLand:
            if (ground) ground->setPicture(landEmpt);
            // An upgrade value below 1 means that no step runs, so bought land shows neither a
            // building nor a marker.
            if (current.upgrade < 1) {
                if (building) building->setEnabled(false);
                one->showMarker(Building::Marker::none);
                return;
            }
            if (building) {
                building->setPicture(underConst);
                // The picture has to be switched on again, since idle empty land switches it off.
                building->setEnabled(true);
            }
            showConstruction(*one, current);
            return;
        case Kind::unbought: {
            if (ground) ground->setPicture(landNew);
            one->upgradeCost = landCost(current.type);
            // Only a plot without a marker gets a price post, so refreshing unbought land again
            // does not put up another.
            if (one->marker() == Building::Marker::none) one->PricePost();
            return;
        }
    }
}

std::string BuildController::buildingPicture(std::string_view type, int rank) const {
    const int number = BuildTable::typeNumber(type);
    if (number < 1 || number > BuildTable::kBuildingTypes) return {};
    // Type numbers start at 1 and the array at 0: type number 3 at rank 7 reads
    // buildSprites[2][1].
    return buildSprites[static_cast<std::size_t>(number - 1)][lookOfRank(rank)];
}

void BuildController::showBuilding(Building& one, const Build& current) {
    Sprite* building = one.building.get();
    if (!building) return;
    const std::string picture = buildingPicture(current.type, current.rank);
    // A type the game has no pictures for stands as bare ground rather than as a wrong building.
    if (picture.empty()) logs::warning("plot {} holds a building of unknown type {}", one.id, current.type);
    building->setPicture(picture);
    building->setEnabled(!picture.empty());
}

void BuildController::showConstruction(Building& one, const Build& current) {
    if (current.upgrade < 1) {
        one.showMarker(Building::Marker::none);
        return;
    }
    const double left = secondsLeft(current);
    if (left > 0) {
        // The fraction is cut off, so with half a second left the countdown starts at 0; the done
        // marker needs the time to be fully up.
        one.ConstructionAnim(static_cast<int>(left));
    } else {
        one.showMarker(Building::Marker::done);
    }
}

// Taps.

void BuildController::Open(int id) {
    const Build* plotRecord = record(id);
    if (!plotRecord) return;
    lastOpen = id;
    const Build current = *plotRecord;
    const Kind kind = BuildTable::kindOf(current.type);
    if (kind == Kind::unbought) {
        const Building* one = plot(id);
        // Shows the price stored on the plot, the same one OnBuyLand charges; the table is asked
        // only when the plot has no object.
        const ItemCost price = one ? one->upgradeCost : landCost(current.type);
        ConfirmationWindow::Create(Language::text("buyland"), price, bound(&BuildController::OnBuyLand));
        return;
    }
    const bool running = current.upgrade >= 1;
    const double left = secondsLeft(current);
    // A step whose time is up is completed before any window or panel opens, on empty land and on
    // buildings alike, and costs no gems.
    if (running && left <= 0) {
        complete(0);
        return;
    }
    if (kind == Kind::emptyLand) {
        if (!running) {
            OpenPanelButton::Open(buildPanel.get());
            return;
        }
        // Each ten minutes begun costs a gem: 600 seconds give 1, 601 give 2. After a yes,
        // GemSpeed works the price out again from the time then left.
        const int gems = static_cast<int>(std::ceil(left / kSecondsPerGem));
        ConfirmationWindow::Create(Language::text("gemSpeed"), {InGameCurrency::gem, gems},
                                   bound(&BuildController::OnGemSpeedUp));
        return;
    }
    // A building opens its panel even while a step runs on it; only construction on empty land
    // gets the speed-up window.
    openBuildingPanel(current);
}

void BuildController::openBuildingPanel(const Build& current) {
    GameObject* own = panelFor(current.type);
    OpenPanelButton::Open(own ? own : genericBuilding.get());
}

void BuildController::Reopen() {
    // Before any plot has been opened lastOpen is -1, for which Open finds no record and does
    // nothing.
    Open(lastOpen);
}

void BuildController::OpenGeneric() {
    // The comparison covers both the home at 0 and the -1 that means no plot has been opened.
    if (lastOpen <= kHomePlot) return;
    OpenPanelButton::Open(genericBuilding.get());
}

void BuildController::refuseCost(ItemCost cost) {
    refuse(cost.currency == InGameCurrency::gem ? "cannotAffordGem" : "cannotAfford");
}

void BuildController::refuse(std::string_view key) {
    TextEffect::ShowRed(Language::text(key));
}

}  // namespace ovandrel
