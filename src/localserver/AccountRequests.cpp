/*
 * Opens sessions and edits the account row. qlogin chooses between password recovery, social
 * login, quick login by id and a new account; these paths settle request.pid first and then meet
 * in loginReply, which renews the token and gathers what the client loads. A new account goes
 * through create, which also furnishes its farm, before that reply. Failures leave as a thrown
 * Refusal, except in recover, which returns error replies so that its count of wrong passwords
 * stays in the database.
 */
#include "localserver/AccountRequests.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "base/Log.h"
#include "localserver/FarmRecords.h"
#include "localserver/Refusal.h"
#include "localserver/Seasons.h"
#include "localserver/Secrets.h"
#include "localserver/ServerClock.h"

namespace ovandrel {
namespace {

constexpr std::size_t kLongestName = 20;
constexpr std::size_t kLongestSocialId = 64;
constexpr std::size_t kLongestField = 128;
// The lowest id has nine digits, and an offset below kPidCount reaches at most 999999999, so ids
// made here pass the nine-digit test in recover.
constexpr std::int64_t kFirstPid = 100000000;
constexpr std::int64_t kPidCount = 900000000;
// Seconds, as is kFirstLock: the wait starts at 30 and doubles up to an hour.
constexpr std::int64_t kLongestLock = 3600;
constexpr std::int64_t kFirstLock = 30;
constexpr const char* kWrongPassword = "Incorrect ID/Password";
constexpr const char* kWrongDevice = "Device not matched";

struct Account {
    std::int64_t pid = 0;
    std::string device;
};

/// At most `longest` characters, without control characters or blanks at either end.
std::string cleanText(std::string_view text, std::size_t longest) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < longest;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 character: 0xxxxxxx is 1, 110xxxxx 2, 1110xxxx
        // 3 and 11110xxx 4. Other bytes, such as a stray continuation byte, are taken as one
        // character of one byte. Thus 0xC3 opens a pair, as 0xC3 >> 5 is 6.
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 1;
        // A skipped control character does not use up the limit, and a character whose bytes would
        // run past the end of the input is dropped.
        if (lead >= 0x20 && lead != 0x7F && i + length <= text.size()) {
            out.append(text.substr(i, length));
            ++characters;
        }
        i += length;
    }
    // Trimming comes after the cut, so leading blanks count towards the limit: with a limit of 3,
    // "  abc" yields "a".
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string playerName(const ServerRequest& request) {
    const std::string nick = cleanText(request.text("nick"), kLongestName);
    return nick.empty() ? "Player" : nick;
}

// A placeholder cannot stand for a column name, so column goes into the SQL as text and must be
// one of the fixed names in this code, never text from a request; value is bound.
std::optional<Account> findAccount(const ServerRequest& request, const char* column, const std::string& value) {
    SQLite::Statement query{request.db, std::string{"SELECT pid, device FROM account WHERE "} + column + " = ?"};
    query.bind(1, value);
    if (!query.executeStep()) return std::nullopt;
    return Account{query.getColumn(0).getInt64(), query.getColumn(1).getString()};
}

std::optional<Account> findAccount(const ServerRequest& request, std::int64_t pid) {
    SQLite::Statement query{request.db, "SELECT pid, device FROM account WHERE pid = ?"};
    query.bind(1, pid);
    if (!query.executeStep()) return std::nullopt;
    return Account{query.getColumn(0).getInt64(), query.getColumn(1).getString()};
}

std::int64_t freePid(const ServerRequest& request) {
    for (;;) {
        const std::int64_t pid = kFirstPid + std::int64_t(secrets::below(kPidCount));
        if (!findAccount(request, pid)) return pid;
    }
}

void sendMail(ServerRequest& request, const Json& mail, const std::string& lang) {
    const Json texts = mail[lang].isObject() ? mail[lang] : mail["en"];
    SQLite::Statement insert{request.db,
                             "INSERT INTO mail (pid, sender, subject, message, url, reward, created) "
                             "VALUES (?, ?, ?, ?, '', ?, ?)"};
    insert.bind(1, request.pid);
    insert.bind(2, texts["sender"].asString());
    insert.bind(3, texts["subject"].asString());
    insert.bind(4, texts["message"].asString());
    insert.bind(5, mail["reward"].asString());
    insert.bind(6, request.now);
    insert.exec();
}

// Writes its rows for request.pid, so create must set that before calling this.
void furnish(ServerRequest& request, const std::string& lang) {
    const Json start = request.catalogue.newAccount();
    for (const auto& [key, value] : start["stats"].members()) request.stats().set(key, value.asInt64());
    farm::grantXp(request, 0);
    // Positions follow the catalogue's order from 0. The first plot matters most: BuildRequests
    // reads the number of open plots from the rank at position 0 and refuses to demolish it.
    int pos = 0;
    for (const Json& plot : start["plots"].elements()) {
        SQLite::Statement insert{request.db, "INSERT INTO plot (pid, pos, type, rank) VALUES (?, ?, ?, ?)"};
        insert.bind(1, request.pid);
        insert.bind(2, pos++);
        insert.bind(3, plot["type"].asString());
        insert.bind(4, plot["rank"].asInt());
        insert.exec();
    }
    for (const Json& mail : start["mail"].elements()) sendMail(request, mail, lang);
}

/// A new account with a password of its own, which only this login's reply shows.
Account create(ServerRequest& request, const std::string& column, const std::string& socialId, std::string& password) {
    const std::string lang = cleanText(request.text("lang"), kLongestField);
    // The plain password leaves only through the out parameter; the row gets its hash, so a later
    // login cannot show it again.
    password = secrets::password();
    Account account{freePid(request), cleanText(request.text("device"), kLongestField)};
    SQLite::Statement insert{request.db,
                             "INSERT INTO account (pid, nick, device, password, lang, created, last_login) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"};
    insert.bind(1, account.pid);
    insert.bind(2, playerName(request));
    insert.bind(3, account.device);
    insert.bind(4, secrets::hashPassword(password));
    insert.bind(5, lang);
    insert.bind(6, request.now);
    insert.bind(7, request.now);
    insert.exec();
    if (!column.empty()) {
        SQLite::Statement bind{request.db, "UPDATE account SET " + column + " = ? WHERE pid = ?"};
        bind.bind(1, socialId);
        bind.bind(2, account.pid);
        bind.exec();
    }
    request.pid = account.pid;
    furnish(request, lang);
    logs::info("Made account {}", account.pid);
    return account;
}

/// The server's texts for a language, as the JSON text the client merges into its own, with the season of the day.
std::string supplement(const ServerRequest& request, const std::string& lang) {
    // A copy: the catalogue's texts serve every request.
    Json texts = request.catalogue.texts()[lang].clone();
    if (!texts.isObject()) return "";
    texts.set("evnt", seasonAt(request.now));
    return texts.dump();
}

/// The reply that opens the session: the player, the farm and every catalogue.
Json loginReply(ServerRequest& request, const std::string& password) {
    const std::string token = secrets::token();
    SQLite::Statement update{request.db,
                             "UPDATE account SET token = ?, last_login = ?, lang = ?, model = ?, gcm = ?, device = ? "
                             "WHERE pid = ?"};
    // The row keeps a digest, and the plain token goes into the reply alone. Each login overwrites
    // the digest, so the row knows one session's token at a time.
    update.bind(1, secrets::tokenDigest(token));
    update.bind(2, request.now);
    update.bind(3, cleanText(request.text("lang"), kLongestField));
    update.bind(4, cleanText(request.text("model"), kLongestField));
    update.bind(5, cleanText(request.text("gcm"), kLongestField * 4));
    // The device of this login replaces the stored one. After a recovery or social login on a new
    // phone, quick login works from there and the old device no longer matches.
    update.bind(6, cleanText(request.text("device"), kLongestField));
    update.bind(7, request.pid);
    update.exec();

    // Read after the update, so lang in column 6 is the value just stored. The statement stays on
    // its row to the end of the function, where that column is used.
    SQLite::Statement query{request.db,
                            "SELECT nick, fb, google, checkin_row, checkin_total, checkin_day, lang FROM account "
                            "WHERE pid = ?"};
    query.bind(1, request.pid);
    query.executeStep();
    const bool canCollect = query.getColumn(5).getInt64() != ServerClock::dayOf(request.now);

    Json reply = Json::object();
    reply.set("accessToken", token);
    reply.set("time", ServerClock::clientText(request.now));
    reply.set("pid", std::to_string(request.pid));
    reply.set("nick", query.getColumn(0).getString());
    reply.set("googleID", query.getColumn(2).getString());
    reply.set("fbID", query.getColumn(1).getString());
    reply.set("checkinRow", query.getColumn(3).getInt());
    reply.set("checkinTotal", query.getColumn(4).getInt());
    reply.set("canCollect", canCollect ? 1 : 0);
    reply.set("frdCount", 0);
    reply.set("pass", password);
    reply.set("pet", farm::petList(request));
    reply.set("gallery", request.book("gallery").all());
    reply.set("item", request.items().all());
    reply.set("itemprice", request.catalogue.itemPrices());
    reply.set("exchange", request.catalogue.exchange());
    Json checkin = Json::array();
    for (const Json& day : request.catalogue.checkin().elements()) checkin.push(day);
    reply.set("checkin", checkin);
    Json trophies = Json::array();
    for (const Json& trophy : request.catalogue.trophies().elements()) {
        // The clone keeps this player's collected flag out of the catalogue's own trophy, which
        // serves other requests too.
        Json row = trophy.clone();
        SQLite::Statement collected{request.db, "SELECT 1 FROM trophy WHERE pid = ? AND name = ?"};
        collected.bind(1, request.pid);
        collected.bind(2, trophy["name"].asString());
        row.set("collected", collected.executeStep() ? 1 : 0);
        trophies.push(row);
    }
    reply.set("trophy", trophies);
    reply.set("achieve", request.achieve().all());
    reply.set("recipes", request.catalogue.recipes());
    reply.set("hero", Json::array());
    reply.set("deck", Json::array());
    reply.set("friend", Json::array());
    reply.set("invite", Json::array());
    reply.set("build", farm::plotList(request));
    reply.set("buildReq", request.catalogue.buildSteps());
    reply.set("stats", request.stats().all());
    reply.set("lang", supplement(request, query.getColumn(6).getString()));
    return reply;
}

// Logs in by id and password without a device check. The lock is tested before the password, so
// even the right one is refused until locked_until has passed.
Json recover(ServerRequest& request) {
    const std::string id = request.text("id");
    // Nine digits also guarantee that std::stoll neither throws nor overflows.
    const bool digits =
        id.size() == 9 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return RequestTable::error(kWrongPassword);
    SQLite::Statement query{request.db, "SELECT password, failed_logins, locked_until FROM account WHERE pid = ?"};
    query.bind(1, std::int64_t{std::stoll(id)});
    if (!query.executeStep()) return RequestTable::error(kWrongPassword);
    const std::string stored = query.getColumn(0).getString();
    const int failures = query.getColumn(1).getInt();
    if (request.now < query.getColumn(2).getInt64()) return RequestTable::error(kWrongPassword);

    request.pid = std::stoll(id);
    if (!secrets::passwordMatches(request.text("pass"), stored)) {
        // The failure is kept, so the reply is an error rather than a refusal that would roll it back.
        const int count = failures + 1;
        const int over = count - request.settings.freeWrongPasswords;
        // Wrong tries within freeWrongPasswords set no lock. After that the wait doubles: over = 1
        // gives 30 seconds, 2 gives 60, 7 gives 1920, and 8 would give 3840 but is cut to 3600.
        // Capping the shift at 10 keeps a large count from overflowing.
        const std::int64_t lock = over > 0 ? std::min(kLongestLock, kFirstLock << std::min(over - 1, 10)) : 0;
        SQLite::Statement fail{request.db, "UPDATE account SET failed_logins = ?, locked_until = ? WHERE pid = ?"};
        fail.bind(1, count);
        fail.bind(2, lock ? request.now + lock : 0);
        fail.bind(3, request.pid);
        fail.exec();
        logs::info("Wrong password for account {} ({} in a row)", request.pid, count);
        return RequestTable::error(kWrongPassword);
    }
    // Only a successful recovery resets the count. A lock that runs out leaves it, so the next
    // wrong try brings a longer wait.
    SQLite::Statement clear{request.db, "UPDATE account SET failed_logins = 0, locked_until = 0 WHERE pid = ?"};
    clear.bind(1, request.pid);
    clear.exec();
    return loginReply(request, "");
}

Json socialLogin(ServerRequest& request, const std::string& column) {
    const std::string socialId = cleanText(request.text(column), kLongestSocialId);
    if (socialId.empty()) throw Refusal("No account id");
    if (const auto account = findAccount(request, column.c_str(), socialId)) {
        request.pid = account->pid;
        return loginReply(request, "");
    }
    std::string password;
    create(request, column, socialId, password);
    return loginReply(request, password);
}

// The order decides when several fields are sent: pass wins by being present, even if empty, then
// come a filled fb, a filled google and id. A request with none of them makes a new account.
Json qlogin(ServerRequest& request) {
    if (request.body.contains("pass")) return recover(request);
    if (!request.text("fb").empty()) return socialLogin(request, "fb");
    if (!request.text("google").empty()) return socialLogin(request, "google");
    if (request.body.contains("id")) {
        const auto account = findAccount(request, request.number("id"));
        // The request's device is cleaned with the same limit as the stored one, or a long name
        // would never match. An unknown id and a wrong device get the same answer.
        if (!account || account->device != cleanText(request.text("device"), kLongestField))
            throw Refusal(kWrongDevice);
        request.pid = account->pid;
        return loginReply(request, "");
    }
    std::string password;
    create(request, "", "", password);
    return loginReply(request, password);
}

Json bindSocial(ServerRequest& request, const std::string& column) {
    const std::string socialId = cleanText(request.text(column), kLongestSocialId);
    if (socialId.empty()) throw Refusal("No account id");
    // Binding an id again to its own account passes; only an id held by another account is
    // refused. A different id replaces the former one.
    if (const auto other = findAccount(request, column.c_str(), socialId); other && other->pid != request.pid)
        throw Refusal("Account already bound");
    SQLite::Statement bind{request.db, "UPDATE account SET " + column + " = ? WHERE pid = ?"};
    bind.bind(1, socialId);
    bind.bind(2, request.pid);
    bind.exec();
    Json reply = Json::object();
    reply.set(column == "fb" ? "fbID" : "googleID", socialId);
    return reply;
}

Json language(ServerRequest& request) {
    Json reply = Json::object();
    reply.set("lang", supplement(request, request.text("lang")));
    return reply;
}

Json rename(ServerRequest& request) {
    const std::string nick = cleanText(request.text("nick"), kLongestName);
    if (nick.empty()) throw Refusal("Empty name");
    SQLite::Statement update{request.db, "UPDATE account SET nick = ? WHERE pid = ?"};
    update.bind(1, nick);
    update.bind(2, request.pid);
    update.exec();
    Json reply = Json::object();
    reply.set("nick", nick);
    return reply;
}

Json serverTime(ServerRequest& request) {
    Json reply = Json::object();
    reply.set("time", ServerClock::clientText(request.now));
    return reply;
}

}  // namespace

void AccountRequests::addTo(RequestTable& table) {
    using Access = RequestTable::Access;
    // qlogin sets request.pid itself, while the binding and rename handlers write to the
    // request.pid they are given and so ask for account access. The lambdas fix the column name.
    table.add("qlogin", Access::game, qlogin);
    table.add("updateFB", Access::account, [](ServerRequest& r) { return bindSocial(r, "fb"); });
    table.add("updateG", Access::account, [](ServerRequest& r) { return bindSocial(r, "google"); });
    table.add("language", Access::game, language);
    table.add("rename", Access::account, rename);
    table.add("serverTime", Access::open, serverTime);
}

}  // namespace ovandrel
