/*
 * Answers the requests that read or change a player's balances, goods, experience, gallery and
 * trophies. A handler takes its fields from the request, checks them against the fixed lists or
 * the catalogue, then works on the ledgers and returns a JSON reply. A broken rule leaves the
 * handler as a thrown Refusal, so the checks stand before the ledger changes that they guard. The
 * handlers become reachable when they are registered by name, each with account access.
 */
#include "localserver/StatsRequests.h"

#include <SQLiteCpp/Statement.h>

#include <set>

#include "localserver/FarmRecords.h"
#include "localserver/Refusal.h"
#include "localserver/Reward.h"

namespace ovandrel {
namespace {

constexpr int kLastTutorialStage = 12;
const std::set<std::string, std::less<>> kCurrencies = {"coin", "gem", "tickC", "tickG"};
const std::set<std::string, std::less<>> kRecords = {"dailyRevenue", "sheepSold", "sheepUnlocked"};

Json statsUpdate(ServerRequest& request) {
    const std::string action = request.text("action");
    const std::string field = request.text("field");
    const std::int64_t value = request.number("value");
    Ledger stats = request.stats();
    // Currencies are matched first, so "set" on one is refused here and never reaches the branches
    // below that store a value outright.
    if (kCurrencies.contains(field)) {
        if (action == "earn") {
            stats.add(field, value);
        } else if (action == "spend") {
            stats.spend(field, value);
        } else {
            throw Refusal("A balance cannot be set");
        }
    } else if (field == "tutorialStage" && action == "set") {
        // The stage may stay or advance but not go back: with 5 stored, 5 to 12 are accepted,
        // while 4 and 13 are refused.
        if (value < stats.get(field) || value > kLastTutorialStage) throw Refusal("Bad tutorial stage");
        stats.set(field, value);
    } else if (kRecords.contains(field) && action == "set") {
        if (value < 0) throw Refusal("Value out of range");
        stats.set(field, value);
    } else {
        throw Refusal("Unknown field");
    }
    return Json::object();
}

// Any source currency other than "gem" is charged as coins.
std::string priceCurrency(const Json& row) {
    return row["fromCur"].asString() == "gem" ? "gem" : "coin";
}

Json buy(ServerRequest& request, const std::string& item, std::int64_t quantity) {
    const Json row = request.catalogue.exchangeTo(item);
    // A currency is refused even when the catalogue has a row leading to it; currencies are
    // swapped by the exchange handler, which has its own amount checks.
    if (!row.isObject() || kCurrencies.contains(item)) throw Refusal("Not for sale");
    if (request.items().has(item)) throw Refusal("Already owned");
    if (quantity != 1) throw Refusal("Bad quantity");
    const std::int64_t price = row["pay"].asInt64();
    // A price of zero or less skips the charge, so the item is free. The charge comes first: if it
    // throws, the item is not added.
    if (price > 0) request.stats().spend(priceCurrency(row), price);
    request.items().add(item, quantity);
    Json reply = Json::object();
    reply.set("receive", std::to_string(quantity));
    return reply;
}

Json sell(ServerRequest& request, const std::string& item, std::int64_t quantity) {
    const Json price = request.catalogue.itemPrices()[item];
    if (price.isNull()) throw Refusal("Not for sale");
    // The quantity is bounded before it is multiplied, which also keeps the product below
    // positive. With a price of 5, a quantity of 3 brings 15 coins.
    if (quantity <= 0 || quantity > Ledger::kLargest) throw Refusal("Bad quantity");
    const std::int64_t coins = price.asInt64() * quantity;
    // The goods are taken before the coins are credited, so an exception from the ledger here
    // means that nothing is paid out.
    request.items().spend(item, quantity);
    request.stats().add("coin", coins);
    Json reply = Json::object();
    reply.set("coin", coins);
    return reply;
}

Json item(ServerRequest& request) {
    const std::string action = request.text("action");
    const std::string item = request.text("item");
    const std::int64_t quantity = request.number("qty");
    if (action == "buy") return buy(request, item, quantity);
    if (action == "sell") return sell(request, item, quantity);
    if (action == "use") {
        request.items().spend(item, quantity);
        return Json::object();
    }
    throw Refusal("Unknown action");
}

Json exchange(ServerRequest& request) {
    const std::string from = request.text("from");
    const std::string to = request.text("to");
    const std::int64_t pay = request.number("pay");
    Json rate;
    // The search does not stop at a match, so when several rows fit the pair, the last one sets
    // the rate.
    for (const Json& row : request.catalogue.exchange().elements())
        if (row["fromCur"].asString() == from && row["toCur"].asString() == to) rate = row;
    // Both sides must be currencies, which keeps rows that sell items out of this handler.
    if (!rate.isObject() || !kCurrencies.contains(from) || !kCurrencies.contains(to)) throw Refusal("No such exchange");
    const std::int64_t unit = rate["pay"].asInt64();
    // The unit is tested before the remainder is taken, so a zero unit is refused rather than
    // divided by. Only whole multiples pass: for a rate of 10 to 3, paying 20 gives 20 / 10 * 3 =
    // 6, and paying 25 is refused.
    if (pay <= 0 || pay > Ledger::kLargest || unit <= 0 || pay % unit) throw Refusal("Bad amount");
    const std::int64_t receive = pay / unit * rate["receive"].asInt64();
    request.stats().spend(from, pay);
    request.stats().add(to, receive);
    Json reply = Json::object();
    reply.set("receive", std::to_string(receive));
    return reply;
}

Json sheepXp(ServerRequest& request) {
    const std::int64_t xp = request.number("xp");
    if (xp < 0) throw Refusal("Bad experience");
    farm::grantXp(request, xp);
    // The ledger is read after the grant, so the reply shows the level and experience that result
    // from it. Note that the reply's "xp" comes from the "xphi" counter.
    Ledger stats = request.stats();
    Json reply = Json::object();
    reply.set("level", stats.get("playerLvl"));
    reply.set("xplow", stats.get("xplow"));
    reply.set("xp", stats.get("xphi"));
    return reply;
}

Json gallery(ServerRequest& request) {
    // The "action" field carries the breed's name here, as it carries the trophy's name in the
    // next handler.
    const std::string breed = request.text("action");
    if (!request.catalogue.breed(breed).isObject()) throw Refusal("No such breed");
    Ledger book = request.book("gallery");
    book.add(breed, 1);
    Json reply = Json::object();
    reply.set("count", book.get(breed));
    return reply;
}

Json trophy(ServerRequest& request) {
    const std::string name = request.text("action");
    const Json row = request.catalogue.trophy(name);
    if (!row.isObject()) throw Refusal("No such trophy");
    SQLite::Statement collected{request.db, "INSERT OR IGNORE INTO trophy (pid, name) VALUES (?, ?)"};
    collected.bind(1, request.pid);
    collected.bind(2, name);
    // The insert ignores a row that conflicts with an existing one, and exec returns the number of
    // changed rows, so 0 means that the trophy was already recorded.
    if (collected.exec() == 0) throw Refusal("Already collected");
    // Category 0 is measured against the stats, any other category against the achievement
    // counters.
    const Ledger counters = row["category"].asInt() == 0 ? request.stats() : request.achieve();
    if (counters.get(row["field"].asString()) < row["count"].asInt64()) throw Refusal("Not reached yet");
    // A negative type means that there is no reward to grant; the request still succeeds.
    if (const Reward reward = Reward::parse(row["reward"].asString()); reward.type >= 0) reward.grant(request);
    return Json::object();
}

Json achieve(ServerRequest& request) {
    Json reply = Json::object();
    reply.set("achieve", request.achieve().all());
    return reply;
}

}  // namespace

void StatsRequests::addTo(RequestTable& table) {
    using Access = RequestTable::Access;
    table.add("statsUpdate", Access::account, statsUpdate);
    table.add("item", Access::account, item);
    table.add("exchange", Access::account, exchange);
    table.add("sheepXp", Access::account, sheepXp);
    table.add("gallery", Access::account, gallery);
    table.add("trophy", Access::account, trophy);
    table.add("achieve", Access::account, achieve);
}

}  // namespace ovandrel
