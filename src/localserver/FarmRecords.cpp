/*
 * Reads and writes an account's sheep and plots, turning database rows into structs for the
 * request handlers and into JSON for replies. Queries on existing records are bound to the
 * requesting account, so an id belonging to another account behaves like one that does not exist.
 * Single lookups throw a refusal when nothing matches, while the lists simply come back empty. A
 * plot is changed by reading it, editing the struct and passing it to save, which overwrites its
 * mutable columns together. Experience goes through the stats ledger, where the level fields are
 * derived from the total.
 */
#include "localserver/FarmRecords.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "localserver/Refusal.h"
#include "localserver/ServerClock.h"

namespace ovandrel::farm {
namespace {

// readPlot takes these columns by number, so a column added, removed or moved here needs the same
// change there.
constexpr const char* kPlotColumns =
    "bid, pos, type, rank, status, task, upgrade, br_id, upgrade_finish, paid, paid_currency, r_id, multiple, "
    "task_finish, ram, ewe";

Plot readPlot(SQLite::Statement& row) {
    Plot p;
    p.id = row.getColumn(0).getInt64();
    p.pos = row.getColumn(1).getInt();
    p.type = row.getColumn(2).getString();
    p.rank = row.getColumn(3).getInt();
    p.status = row.getColumn(4).getInt();
    p.task = row.getColumn(5).getInt64();
    p.upgrade = row.getColumn(6).getInt64();
    p.brID = row.getColumn(7).getInt();
    p.upgradeFinish = row.getColumn(8).getInt64();
    p.paid = row.getColumn(9).getInt64();
    p.paidCurrency = row.getColumn(10).getString();
    p.rID = row.getColumn(11).getInt();
    p.multiple = row.getColumn(12).getInt();
    p.taskFinish = row.getColumn(13).getInt64();
    p.ram = row.getColumn(14).getInt64();
    p.ewe = row.getColumn(15).getInt64();
    return p;
}

// Expects ten columns in the order that newPet and petList select them. The last two, wool_ready
// and milk_ready, go out as cooldown1 and cooldown2.
Json petJson(SQLite::Statement& row) {
    Json pet = Json::object();
    pet.set("petID", row.getColumn(0).getInt64());
    pet.set("type", row.getColumn(1).getString());
    pet.set("rank", row.getColumn(2).getInt());
    pet.set("gender", row.getColumn(3).getInt());
    pet.set("status", row.getColumn(4).getInt());
    pet.set("name", row.getColumn(5).getString());
    pet.set("level", row.getColumn(6).getInt());
    pet.set("xp", row.getColumn(7).getInt());
    pet.set("cooldown1", ServerClock::recordText(row.getColumn(8).getInt64()));
    pet.set("cooldown2", ServerClock::recordText(row.getColumn(9).getInt64()));
    return pet;
}

}  // namespace

// Sold sheep stay in the table but are filtered out, so asking for one is refused just like an
// unknown id.
Pet pet(const ServerRequest& request, std::int64_t petID) {
    SQLite::Statement query{request.db,
                            "SELECT pet_id, type, rank, gender, status, wool_ready, milk_ready FROM pet "
                            "WHERE pet_id = ? AND pid = ? AND status <> ?"};
    query.bind(1, petID);
    query.bind(2, request.pid);
    query.bind(3, kSold);
    if (!query.executeStep()) throw Refusal("No such sheep");
    return {query.getColumn(0).getInt64(), query.getColumn(1).getString(), query.getColumn(2).getInt(),
            query.getColumn(3).getInt(),   query.getColumn(4).getInt(),    query.getColumn(5).getInt64(),
            query.getColumn(6).getInt64()};
}

// Does not report whether a row matched; a caller that needs the sheep to exist must look it up
// with pet first.
void setPetStatus(const ServerRequest& request, std::int64_t petID, int status) {
    SQLite::Statement update{request.db, "UPDATE pet SET status = ? WHERE pet_id = ? AND pid = ?"};
    update.bind(1, status);
    update.bind(2, petID);
    update.bind(3, request.pid);
    update.exec();
}

// The breed is checked before the insert, so an unknown one leaves no row behind. The rank comes
// from the breed table, and the name starts out empty.
Json newPet(ServerRequest& request, const std::string& breed, int status) {
    const Json row = request.catalogue.breed(breed);
    if (!row.isObject()) throw Refusal("No such breed");
    SQLite::Statement insert{
        request.db, "INSERT INTO pet (pid, type, rank, gender, status, name, born) VALUES (?, ?, ?, ?, ?, '', ?)"};
    insert.bind(1, request.pid);
    insert.bind(2, breed);
    insert.bind(3, row["rank"].asInt());
    insert.bind(4, request.random.range(0, 2));
    insert.bind(5, status);
    insert.bind(6, request.now);
    insert.exec();
    SQLite::Statement query{request.db,
                            "SELECT pet_id, type, rank, gender, status, name, level, xp, wool_ready, milk_ready "
                            "FROM pet WHERE pet_id = ?"};
    // The row is read back so that the reply also carries the columns the insert left to their
    // defaults. This must follow the insert directly, because another insert on the connection
    // would change the last row id.
    query.bind(1, request.db.getLastInsertRowid());
    query.executeStep();
    return petJson(query);
}

// The highest pet_id comes first, and sold sheep are left out.
Json petList(const ServerRequest& request) {
    SQLite::Statement query{request.db,
                            "SELECT pet_id, type, rank, gender, status, name, level, xp, wool_ready, milk_ready "
                            "FROM pet WHERE pid = ? AND status <> ? ORDER BY pet_id DESC"};
    query.bind(1, request.pid);
    query.bind(2, kSold);
    Json pets = Json::array();
    while (query.executeStep()) pets.push(petJson(query));
    return pets;
}

Plot plot(const ServerRequest& request, std::int64_t bID) {
    SQLite::Statement query{request.db, std::string{"SELECT "} + kPlotColumns + " FROM plot WHERE bid = ? AND pid = ?"};
    query.bind(1, bID);
    query.bind(2, request.pid);
    if (!query.executeStep()) throw Refusal("No such building");
    return readPlot(query);
}

Plot plotAt(const ServerRequest& request, int pos) {
    SQLite::Statement query{request.db, std::string{"SELECT "} + kPlotColumns + " FROM plot WHERE pos = ? AND pid = ?"};
    query.bind(1, pos);
    query.bind(2, request.pid);
    if (!query.executeStep()) throw Refusal("No such plot");
    return readPlot(query);
}

// Position is not written, so changing pos in the struct has no lasting effect. All the other
// fields are overwritten, which means a Plot built by hand rather than read first would reset
// whatever it leaves at its default.
void save(const ServerRequest& request, const Plot& p) {
    SQLite::Statement update{
        request.db,
        "UPDATE plot SET type = ?, rank = ?, status = ?, task = ?, upgrade = ?, br_id = ?, "
        "upgrade_finish = ?, paid = ?, paid_currency = ?, r_id = ?, multiple = ?, task_finish = ?, "
        "ram = ?, ewe = ? WHERE bid = ? AND pid = ?"};
    update.bind(1, p.type);
    update.bind(2, p.rank);
    update.bind(3, p.status);
    update.bind(4, p.task);
    update.bind(5, p.upgrade);
    update.bind(6, p.brID);
    update.bind(7, p.upgradeFinish);
    update.bind(8, p.paid);
    update.bind(9, p.paidCurrency);
    update.bind(10, p.rID);
    update.bind(11, p.multiple);
    update.bind(12, p.taskFinish);
    update.bind(13, p.ram);
    update.bind(14, p.ewe);
    update.bind(15, p.id);
    update.bind(16, request.pid);
    update.exec();
}

Json plotList(const ServerRequest& request) {
    SQLite::Statement query{request.db,
                            std::string{"SELECT "} + kPlotColumns + " FROM plot WHERE pid = ? ORDER BY pos"};
    query.bind(1, request.pid);
    Json plots = Json::array();
    while (query.executeStep()) {
        const Plot p = readPlot(query);
        Json row = Json::object();
        row.set("pos", p.pos);
        row.set("bID", p.id);
        row.set("type", p.type);
        row.set("rank", p.rank);
        row.set("status", p.status);
        row.set("task", p.task);
        row.set("upgrade", p.upgrade);
        row.set("rID", p.rID);
        row.set("multiple", p.multiple);
        row.set("taskFinish", ServerClock::recordText(p.taskFinish));
        row.set("brID", p.brID);
        row.set("upgradeFinish", ServerClock::recordText(p.upgradeFinish));
        // No cooldown is stored for plots, so the field is always sent as the text for time 0.
        row.set("cooldown", ServerClock::recordText(0));
        plots.push(row);
    }
    return plots;
}

// Rank 5 gives 9 plots and rank 6 gives 11, because the step from 5 to 6 unlocks two at once. Rank
// 10 reaches 15, equal to kPlots; higher ranks are not capped here.
int unlockedPlots(int homeRank) {
    return homeRank > 5 ? homeRank + 5 : homeRank + 4;
}

// Increments the account's counter and returns the value it held before, in one statement. If
// next_task is 7, it becomes 8 and the caller gets 7, so two calls cannot share an id.
std::int64_t nextTask(const ServerRequest& request) {
    SQLite::Statement query{request.db,
                            "UPDATE account SET next_task = next_task + 1 WHERE pid = ? RETURNING next_task - 1"};
    query.bind(1, request.pid);
    query.executeStep();
    return query.getColumn(0).getInt64();
}

// Zero experience is accepted and still refreshes the level fields; a negative amount is refused
// by the ledger.
void grantXp(ServerRequest& request, std::int64_t xp) {
    Ledger stats = request.stats();
    stats.addAllowingZero("xp", xp);
    // The total is read back after the addition, since the level depends on all experience gained
    // so far, not on this grant.
    const Catalogue::Level level = request.catalogue.levelFor(stats.get("xp"));
    stats.set("playerLvl", level.level);
    stats.set("xplow", level.low);
    stats.set("xphi", level.high);
}

// Ranks are grouped in pairs: up to 2 gives 1, 3 and 4 give 2, 5 and 6 give 3, 7 and 8 give 4, and
// 9 upwards gives 5. Prefix "pet" with rank 4 therefore yields "pet2".
std::string rankCounter(std::string_view prefix, int rank) {
    const int digit = rank >= 9 ? 5 : rank >= 7 ? 4 : rank >= 5 ? 3 : rank >= 3 ? 2 : 1;
    return std::string{prefix} + std::to_string(digit);
}

char grade(int star) {
    static constexpr char kGrades[] = "EDCBA";
    // Clamping keeps the index within the five letters: 5 stars reads index 4, "A", while 0 or
    // less is treated as one star, "E".
    return kGrades[std::clamp(star, 1, 5) - 1];
}

// With now at 100, a moment of 102 counts as passed and 103 does not. A moment of 0, the default
// in Plot and Pet, also counts as passed.
bool timePassed(const ServerRequest& request, std::int64_t moment) {
    return request.now + kGraceSeconds >= moment;
}

}  // namespace ovandrel::farm
