/*
 * Answers building questions by turning a type and rank into a row index, then reading price, time
 * or requirements from that row. The index is the link between the two halves: the `step...`
 * lookups produce it, and `costAt`, `buildSecAt` and `canBuild` consume it. Because the rows are
 * fetched again on each call, an index is only good for the table it was found in, so look it up
 * again after a new reply.
 */
#include "economy/buildings/BuildTable.h"

#include <algorithm>
#include <functional>

#include "server/GameServer.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

constexpr std::size_t kBuildingTypeLength = 4;
constexpr int kFirstOneOnly = 4;
constexpr int kLastOneOnly = 7;
constexpr int kSmallHome = 5;
constexpr const char* kGem = "gem";

int firstRow(const std::function<bool(const Json&)>& matches) {
    const Json all = BuildTable::rows();
    for (std::size_t each = 0; each < all.size(); ++each) {
        if (matches(all[each])) return static_cast<int>(each);
    }
    return -1;
}

// A required rank below 1 means the step has no such requirement, and the type is then not looked
// at. With rank 3, one plot of that type at rank 3 or higher is enough.
bool requirementMet(const Json& step, const char* typeKey, const char* rankKey) {
    const int rank = step[rankKey].asInt();
    return rank < 1 || BuildTable::anyPlot(step[typeKey].asString(), rank);
}

}  // namespace

// Length decides first, so any four characters count as a building, digits or not. `kEmptyLand`
// has eight characters and cannot be caught by that test.
BuildTable::PlotKind BuildTable::kindOf(std::string_view type) {
    if (type.size() == kBuildingTypeLength) return PlotKind::building;
    if (type == kEmptyLand) return PlotKind::emptyLand;
    return PlotKind::unbought;
}

int BuildTable::typeNumber(std::string_view type) {
    // This also guards the reads of `type[2]` and `type[3]` below.
    if (type.size() != kBuildingTypeLength) return 0;
    const char tens = type[2];
    const char ones = type[3];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
    // "BD11" gives 1 * 10 + 1 = 11. The first two characters play no part.
    return (tens - '0') * 10 + (ones - '0');
}

bool BuildTable::oneOnly(std::string_view type) {
    const int number = typeNumber(type);
    return number >= kFirstOneOnly && number <= kLastOneOnly;
}

int BuildTable::unlockedPlots(int homeRank) {
    // Home rank 5 gives 9 plots and rank 6 gives 11, so that one rank opens two plots at once.
    return homeRank > kSmallHome ? homeRank + 5 : homeRank + 4;
}

Json BuildTable::rows() {
    return GameServer::BuildReq()["array"];
}

Json BuildTable::row(int idx) {
    return rows()[idx];
}

int BuildTable::stepFrom(std::string_view fromType, int fromRank) {
    return firstRow([&](const Json& each) {
        return each["fromType"].asString() == fromType && each["fromRank"].asInt() == fromRank;
    });
}

int BuildTable::stepFromType(std::string_view fromType) {
    return firstRow([&](const Json& each) { return each["fromType"].asString() == fromType; });
}

int BuildTable::stepTo(std::string_view type, int rank) {
    return firstRow([&](const Json& each) { return each["type"].asString() == type && each["rank"].asInt() == rank; });
}

int BuildTable::catalogueStep(std::string_view type) {
    const int idx = stepTo(type, 1);
    // Callers get an index that is never negative, but cannot tell a missing type from a real row
    // 0. `stepTo` keeps the two apart.
    return idx < 0 ? 0 : idx;
}

ItemCost BuildTable::costAt(int idx) {
    const Json step = row(idx);
    const InGameCurrency currency = step["currency"].asString() == kGem ? InGameCurrency::gem : InGameCurrency::coin;
    return {currency, step["price"].asInt()};
}

ItemCost BuildTable::costOrNothing(int idx) {
    return idx < 0 ? ItemCost(InGameCurrency::coin, 0) : costAt(idx);
}

int BuildTable::buildSecAt(int idx) {
    return row(idx)["buildSec"].asInt();
}

bool BuildTable::canBuild(int idx) {
    // The lookups report "no step" as -1, which must not reach `row`.
    if (idx < 0) return false;
    const Json step = row(idx);
    const SaveData& save = SaveData::instance();
    if (save.level < step["lvReq"].asInt()) return false;
    if (!requirementMet(step, "bTypeReqA", "bRankReqA")) return false;
    if (!requirementMet(step, "bTypeReqB", "bRankReqB")) return false;
    const std::string type = step["type"].asString();
    // Only rank 1 puts up a new building, so upgrades escape the one-only rule: with a "BD04"
    // standing, its rank 1 row is refused while its rank 2 row passes.
    if (step["rank"].asInt() == 1 && oneOnly(type) && hasPlot(type)) return false;
    return save.tutorialStage >= kOpenBuildingStage || type == kWarehouse;
}

bool BuildTable::anyPlot(std::string_view type, int rank) {
    const auto& plots = GameServer::BuildList();
    // Type and rank must match on the same plot; an empty plot list gives false.
    return std::any_of(plots.begin(), plots.end(),
                       [&](const MorVaneLogin::Build& plot) { return plot.type == type && plot.rank >= rank; });
}

bool BuildTable::hasPlot(std::string_view type) {
    const auto& plots = GameServer::BuildList();
    return std::any_of(plots.begin(), plots.end(), [&](const MorVaneLogin::Build& plot) { return plot.type == type; });
}

}  // namespace ovandrel
