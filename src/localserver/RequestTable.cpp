/*
 * Routes a request envelope to the handler registered for its url and turns every outcome into a
 * JSON object. The checks run from cheap to costly: shape, url and game are settled before a
 * transaction opens, and only account actions query the token. Handlers refuse by throwing, and
 * the catch blocks stand outside the transaction, so the rollback is done before the error reply
 * is built.
 */
#include "localserver/RequestTable.h"

#include <SQLiteCpp/Statement.h>

#include "base/Log.h"
#include "localserver/Refusal.h"
#include "localserver/Secrets.h"

namespace ovandrel {
namespace {

// Returns 0 for an empty or unknown token, which serve takes as no account. The table holds
// digests, so the token is digested before it is compared.
std::int64_t accountOfToken(SQLite::Database& db, const std::string& token) {
    if (token.empty()) return 0;
    SQLite::Statement query{db, "SELECT pid FROM account WHERE token = ?"};
    query.bind(1, secrets::tokenDigest(token));
    return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

}  // namespace

RequestTable::RequestTable(ServerDatabase& db, const Catalogue& catalogue, const ServerSettings& settings,
                           const ServerClock& clock, std::uint64_t seed)
    : db_(db), catalogue_(catalogue), settings_(settings), clock_(clock), random_(seed) {}

void RequestTable::add(const std::string& url, Access access, Handler handler) {
    // Adding a url a second time replaces its earlier entry.
    entries_[url] = {access, std::move(handler)};
}

Json RequestTable::error(const std::string& reason) {
    Json reply = Json::object();
    reply.set("error", reason);
    return reply;
}

Json RequestTable::serve(const Json& envelope) {
    if (!envelope.isObject()) return error("Bad request");
    const std::string url = envelope["url"].asString();
    const auto found = entries_.find(url);
    if (found == entries_.end()) return error("Unknown action");
    const Entry& entry = found->second;
    if (entry.access != Access::open && envelope["game"].asString() != settings_.gameID) return error("Unknown game");
    try {
        return db_.transaction([&](SQLite::Database& db) {
            ServerRequest request{db, catalogue_, settings_, random_, envelope, clock_.now()};
            if (entry.access == Access::account) {
                // Looked up in the handler's own transaction, so the token cannot change between
                // this check and the handler's writes.
                request.pid = accountOfToken(db, envelope["accessToken"].asString());
                if (!request.pid) throw Refusal("Invalid Token");
            }
            Json reply = entry.handler(request);
            return reply.isObject() ? reply : Json::object();
        });
    } catch (const Refusal& refusal) {
        logs::info("Refused a {} request: {}", url, refusal.what());
        return error(refusal.what());
    } catch (const std::exception& fault) {
        // The details of an unexpected failure go to the log only; the client gets a fixed text.
        logs::error("A {} request failed: {}", url, fault.what());
        return error("Server error");
    }
}

}  // namespace ovandrel
