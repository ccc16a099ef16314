/*
 * Loads the game's JSON tables once and answers lookups against them. Each table passes through
 * one reader that checks its outermost JSON type, so a missing or malformed file stops the load
 * with an exception rather than surfacing during a request. The row lookups share a linear search
 * that returns the first match, or a null value, and leave the caller to test for it. The level
 * lookup works on the position of a row instead of a field in it.
 */
#include "localserver/Catalogue.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ovandrel {
namespace {

// Checks only the outermost JSON type; fields inside the rows are not looked at here.
Json read(const std::filesystem::path& file, JsonType expected) {
    std::ifstream in{file, std::ios::binary};
    if (!in) throw std::runtime_error("missing game data " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    std::string reason;
    auto parsed = Json::tryParse(text.str(), &reason);
    if (!parsed) throw std::runtime_error("game data " + file.string() + " is not JSON: " + reason);
    if (parsed->type() != expected) throw std::runtime_error("game data " + file.string() + " has the wrong shape");
    return *parsed;
}

// File order decides between duplicates, because the search stops at the first match.
Json firstWhere(const Json& rows, auto&& matches) {
    for (const Json& row : rows.elements())
        if (matches(row)) return row;
    return {};
}

}  // namespace

Catalogue Catalogue::load(const std::filesystem::path& resources) {
    const auto server = resources / "Server";
    Catalogue c;
    c.buildSteps_ = read(server / "buildReq.json", JsonType::array);
    c.recipes_ = read(server / "recipes.json", JsonType::array);
    c.itemPrices_ = read(server / "itemprice.json", JsonType::object);
    c.exchange_ = read(server / "exchange.json", JsonType::array);
    c.trophies_ = read(server / "trophy.json", JsonType::array);
    c.checkin_ = read(server / "checkin.json", JsonType::array);
    c.draws_ = read(server / "draws.json", JsonType::object);
    c.odds_ = read(server / "odds.json", JsonType::object);
    c.levels_ = read(server / "levels.json", JsonType::array);
    c.newAccount_ = read(server / "newAccount.json", JsonType::object);
    c.texts_ = read(server / "texts.json", JsonType::object);
    c.breeds_ = read(resources / "Config" / "sheepCfg.json", JsonType::object);
    // levelFor reads the first level row without a bounds check, so an empty curve has to be
    // caught here.
    if (c.levels_.empty() || c.checkin_.empty() || c.breeds_.empty())
        throw std::runtime_error("game data in " + server.string() + " is incomplete");
    return c;
}

Json Catalogue::buildStep(int brID) const {
    return firstWhere(buildSteps_, [&](const Json& row) { return row["brID"].asInt() == brID; });
}

Json Catalogue::buildStepFrom(std::string_view fromType, int fromRank, std::string_view toType) const {
    return firstWhere(buildSteps_, [&](const Json& row) {
        return row["fromType"].asString() == fromType && row["fromRank"].asInt() == fromRank &&
               row["type"].asString() == toType;
    });
}

Json Catalogue::recipe(int rID) const {
    return firstWhere(recipes_, [&](const Json& row) { return row["rID"].asInt() == rID; });
}

Json Catalogue::exchangeTo(std::string_view to) const {
    return firstWhere(exchange_, [&](const Json& row) { return row["toCur"].asString() == to; });
}

Json Catalogue::trophy(std::string_view name) const {
    return firstWhere(trophies_, [&](const Json& row) { return row["name"].asString() == name; });
}

Json Catalogue::breed(std::string_view id) const {
    return breeds_[id];
}

// A star count that no breed has gives an empty list, so a caller that picks from it must check
// first.
std::vector<std::string> Catalogue::breedsWithStar(int star) const {
    std::vector<std::string> ids;
    for (const auto& [id, row] : breeds_.members())
        if (row["star"].asInt() == star) ids.push_back(id);
    return ids;
}

Catalogue::Level Catalogue::levelFor(std::int64_t xp) const {
    // Each row is the experience at which that level begins; the first row is level 1.
    const auto& rows = levels_.elements();
    // The thresholds must rise from row to row, since the scan stops at the first one not yet
    // reached. With rows 0, 100, 250 and 120 xp, it stops at index 1 and gives level 2, low 100,
    // high 250.
    std::size_t reached = 0;
    while (reached + 1 < rows.size() && xp >= rows[reached + 1].asInt64()) ++reached;
    const std::int64_t low = rows[reached].asInt64();
    // At the last level there is no next threshold, so high equals low; code that divides by the
    // difference must allow for zero.
    const std::int64_t high = reached + 1 < rows.size() ? rows[reached + 1].asInt64() : low;
    return {int(reached) + 1, low, high};
}

}  // namespace ovandrel
