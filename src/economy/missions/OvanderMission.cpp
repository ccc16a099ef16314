/*
 * Keeps one mission running at a time, driven by a fixed table. The Add methods all pass their
 * news to count, which adds to the saved progress when the current mission counts that kind, and
 * calls complete once the target is reached. That queues the reward lines, then lets Generate draw
 * and announce the successor and starts its progress at zero.
 */
#include "economy/missions/OvanderMission.h"

#include <array>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "farm/SheepEvents.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "widgets/DialogWindow.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;
using enum OvanderMissionEnum;
using Counts = OvanderMission::Counts;

// Rows must stand in the order of the enum's values, starting at 1, because info uses the value
// less one as the row index. category also splits by that order, so a new mission belongs within
// its own group.
constexpr std::array<OvanderMission::Mission, 17> kMissions{{
    {coin1k, "coin1k", Counts::coins, 1000, "1,000", 10, 50, "", ""},
    {coin2k, "coin2k", Counts::coins, 2000, "2,000", 30, 150, "", ""},
    {coin3k, "coin3k", Counts::coins, 3000, "3,000", 50, 250, "", ""},
    {coin4k, "coin4k", Counts::coins, 4000, "4,000", 70, 350, "", ""},
    {coin5k, "coin5k", Counts::coins, 5000, "5,000", 100, 500, "", ""},
    {grow5, "grow5", Counts::grownLambs, 5, "5", 20, 100, "", ""},
    {grow20, "grow20", Counts::grownLambs, 20, "20", 100, 700, "", ""},
    {evolve3, "evolve3", Counts::evolutions, 3, "3", 60, 300, "", ""},
    {evolve15, "evolve15", Counts::evolutions, 15, "15", 250, 1200, "", ""},
    {sellAny20, "sellAny20", Counts::goods, 20, "20", 20, 250, "", ""},
    {sellWool10, "sellWool10", Counts::goods, 10, "10", 30, 300, "BD06", "W001"},
    {sellMilk10, "sellMilk10", Counts::goods, 10, "10", 45, 500, "BD07", "P101"},
    {sellYarn5, "sellYarn5", Counts::goods, 5, "5", 50, 500, "BD08", "W002"},
    {sellCheese5, "sellCheese5", Counts::goods, 5, "5", 80, 800, "BD09", "P102"},
    {breed1, "breed1", Counts::bredLambs, 1, "1", 15, 300, "BD10", ""},
    {breed3, "breed3", Counts::bredLambs, 3, "3", 60, 1200, "BD10", ""},
    {breed5, "breed5", Counts::bredLambs, 5, "5", 120, 1800, "BD10", ""},
}};

// Cuts the grade off a code before it is compared, so "W001A" and "W001C" both match "W001".
constexpr std::size_t kMaterialLength = 4;

bool drawable(const OvanderMission::Mission& mission) {
    const std::string_view building = mission.building;
    return building.empty() || OvanderMission::HasBuilding(building);
}

}  // namespace

const OvanderMission::Mission* OvanderMission::info(OvanderMissionEnum mission) {
    // The value 0 gives -1 and falls out at the range check below; 17 gives 16, the last row.
    const int index = static_cast<int>(mission) - 1;
    if (index < 0 || index >= static_cast<int>(kMissions.size())) return nullptr;
    return &kMissions[static_cast<std::size_t>(index)];
}

std::string_view OvanderMission::category(OvanderMissionEnum mission) {
    const int value = static_cast<int>(mission);
    // Each bound is the first mission of the next group, so the tests must run in ascending order:
    // sellAny20 fails the first two and meets the third.
    if (value < static_cast<int>(grow5)) return "coinMission";
    if (value < static_cast<int>(sellAny20)) return "growMission";
    if (value < static_cast<int>(breed1)) return "productMission";
    return "breedMission";
}

void OvanderMission::Announce(OvanderMissionEnum mission) {
    const Mission* row = info(mission);
    if (!row) return;
    DialogWindow::Add(Language::dialog("A059", Language::text(category(mission)), nullptr));
    DialogWindow::Add(Language::dialog("A060", Language::text(row->name), nullptr));
}

OvanderMissionEnum OvanderMission::Generate() {
    // Draws again until the building stands; the missions without one are always there to be drawn.
    const Mission* drawn = nullptr;
    // With no building on the farm ten of the 17 rows can still be drawn, so the loop comes to an
    // end.
    while (!drawn) {
        const Mission& mission = kMissions[static_cast<std::size_t>(Random::game().range(0, kMissions.size()))];
        if (drawable(mission)) drawn = &mission;
    }
    Announce(drawn->value);
    return drawn->value;
}

bool OvanderMission::HasBuilding(std::string_view type) {
    for (const auto& plot : GameServer::BuildList()) {
        if (plot.type == type) return true;
    }
    return false;
}

void OvanderMission::AddCoinEarned(int coin) {
    count(Counts::coins, coin);
}

void OvanderMission::AddProductSold(std::string_view item, int count) {
    // Qualified because the parameter count hides the function of that name.
    OvanderMission::count(Counts::goods, count, item);
}

void OvanderMission::AddGrow() {
    count(Counts::grownLambs, 1);
}

void OvanderMission::AddEvolve() {
    count(Counts::evolutions, 1);
}

void OvanderMission::AddBreed() {
    count(Counts::bredLambs, 1);
}

void OvanderMission::count(Counts kind, int amount, std::string_view item) {
    SaveData& save = SaveData::instance();
    const Mission* current = info(save.currentMission);
    // News of another kind is dropped; so is everything while no mission is set.
    if (!current || current->counts != kind) return;
    const std::string_view material = current->material;
    // With sellWool10 at 8, four units of W001B make 12 and complete it, while a sale of W002A
    // leaves the progress at 8.
    if (material.empty() || item.substr(0, kMaterialLength) == material) save.missionProgress += amount;
    if (save.missionProgress >= current->target) complete(*current);
}

void OvanderMission::complete(const Mission& done) {
    DialogWindow::Add(Language::dialog("A061", nullptr));
    // The reward line pays what it names, even when the next mission is completed before it shows.
    const int xp = done.xp;
    const int coins = done.coins;
    DialogWindow::Add(Language::dialog("A062", std::to_string(xp), std::to_string(coins),
                                       [xp, coins](bool) { GetReward(xp, coins); }));
    SaveData& save = SaveData::instance();
    save.currentMission = Generate();
    // Units beyond the target are not carried over: a coin1k mission that reaches 1,200 leaves the
    // next at 0.
    save.missionProgress = 0;
}

void OvanderMission::GetReward(int xp, int coin) {
    SaveData::earnCurrency(InGameCurrency::coin, coin);
    GameServer::statsQuery({MorVaneLogin::StatsAction::earn, "coin", coin}, nullptr);
    SaveData::earnXp(xp);
}

std::string OvanderMission::ProgressTotal() {
    const Mission* current = info(SaveData::instance().currentMission);
    return current ? current->targetText : "0";
}

void OvanderMission::listenToSheep() {
    static bool listening = false;
    // exchange returns the old flag: false on the first call, true afterwards. A second connection
    // would count each lamb twice.
    if (std::exchange(listening, true)) return;
    SheepEvents::lambGrown.connect(&OvanderMission::AddGrow);
    SheepEvents::sheepEvolved.connect(&OvanderMission::AddEvolve);
}

}  // namespace ovandrel
