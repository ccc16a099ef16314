/*
 * Answers one cloud-save form with a JSON reply, for upload and download alike. The game ID and
 * hash are checked before the database is touched; then the token is resolved to an account, and
 * the presence of a "save" field decides whether to write or read. Lookup, comparison and write
 * run in one transaction, so the stamp compared is the one being replaced. Failures come back as
 * error replies.
 */
#include "localserver/CloudSaves.h"

#include <SQLiteCpp/Statement.h>

#include "base/Log.h"
#include "localserver/Refusal.h"
#include "localserver/RequestTable.h"
#include "localserver/Secrets.h"

namespace ovandrel {
namespace {

constexpr std::string_view kEndMark = "%&";

std::string field(const std::map<std::string, std::string>& form, const std::string& key) {
    const auto found = form.find(key);
    return found == form.end() ? std::string{} : found->second;
}

/// The save's own "timeStamp"; 0 when it has none that reads.
std::int64_t stampOf(std::string_view save) {
    // The end mark is not part of the JSON, so it is cut from this view before parsing; the stored
    // text keeps it.
    if (save.ends_with(kEndMark)) save.remove_suffix(kEndMark.size());
    const auto parsed = Json::tryParse(save);
    if (!parsed) return 0;
    return ServerClock::parseClientText((*parsed)["timeStamp"].asString()).value_or(0);
}

}  // namespace

CloudSaves::CloudSaves(ServerDatabase& db, const ServerSettings& settings) : db_(db), settings_(settings) {}

Json CloudSaves::serve(const std::map<std::string, std::string>& form) {
    const std::string token = field(form, "accessToken");
    if (field(form, "game") != settings_.gameID) return RequestTable::error("Unknown game");
    // The hash covers the game ID followed directly by the token, in that order.
    if (token.empty() || field(form, "hash") != settings_.saltedHash(settings_.gameID + token))
        return RequestTable::error("Bad hash");
    try {
        return db_.transaction([&](SQLite::Database& db) {
            SQLite::Statement account{db, "SELECT pid FROM account WHERE token = ?"};
            // Accounts are found by the token's digest, so the raw token must be digested the same
            // way before it is bound.
            account.bind(1, secrets::tokenDigest(token));
            if (!account.executeStep()) throw Refusal("Invalid Token");
            const std::int64_t pid = account.getColumn(0).getInt64();
            SQLite::Statement stored{db, "SELECT text, stamp FROM save WHERE pid = ?"};
            stored.bind(1, pid);
            const bool hasSave = stored.executeStep();
            Json reply = Json::object();
            const auto upload = form.find("save");
            if (upload == form.end()) {
                if (!hasSave) throw Refusal("No save");
                reply.set("save", stored.getColumn(0).getString());
                return reply;
            }
            if (upload->second.size() > kLargestSave) throw Refusal("Save too large");
            const std::int64_t stamp = stampOf(upload->second);
            // Equal stamps pass, so sending the same upload again succeeds. A save without a
            // readable stamp counts as 0 and is refused once one with a positive stamp is stored.
            if (hasSave && stamp < stored.getColumn(1).getInt64()) throw Refusal("A newer save is stored");
            SQLite::Statement write{db,
                                    "INSERT INTO save (pid, text, stamp) VALUES (?, ?, ?) "
                                    "ON CONFLICT (pid) DO UPDATE SET text = excluded.text, stamp = excluded.stamp"};
            write.bind(1, pid);
            write.bind(2, upload->second);
            write.bind(3, stamp);
            write.exec();
            reply.set("result", "saved");
            return reply;
        });
    } catch (const Refusal& refusal) {
        return RequestTable::error(refusal.what());
    } catch (const std::exception& fault) {
        // Unexpected faults are logged in detail, while the client sees only a general message; a
        // refusal's own text is sent as it is.
        logs::error("A cloud save failed: {}", fault.what());
        return RequestTable::error("Server error");
    }
}

}  // namespace ovandrel
