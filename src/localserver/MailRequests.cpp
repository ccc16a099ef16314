/*
 * Answers the requests for mail, the daily check-in, customer service and leaderboards. Each
 * function gets a ServerRequest, reads or changes the rows of the account it names, and returns
 * the reply as Json; a request that breaks a rule ends in a Refusal instead. Rewards go through
 * Reward, and the check-in pays into the same "stats" book that the leaderboards rank. `addTo`
 * ties the functions to their request names.
 */
#include "localserver/MailRequests.h"

#include <SQLiteCpp/Statement.h>

#include <set>

#include "localserver/Refusal.h"
#include "localserver/Reward.h"
#include "localserver/ServerClock.h"

namespace ovandrel {
namespace {

constexpr std::size_t kLongestMessage = 1000;
constexpr int kTopRows = 10;
constexpr int kRowsAround = 2;
// The only counters that can be ranked. The chosen key also names the score field in each row of
// the reply.
const std::set<std::string, std::less<>> kScoreKeys = {"playerLvl", "dailyRevenue", "sheepUnlocked"};

// The highest `mid` comes first. The reward is passed on as its stored text; it is parsed only
// when the mail is collected.
Json getMail(ServerRequest& request) {
    SQLite::Statement query{request.db,
                            "SELECT mid, sender, sender_id, subject, message, url, reward, is_read, is_collected, "
                            "created FROM mail WHERE pid = ? ORDER BY mid DESC"};
    query.bind(1, request.pid);
    Json mails = Json::array();
    while (query.executeStep()) {
        Json mail = Json::object();
        mail.set("mid", query.getColumn(0).getInt64());
        mail.set("sender", query.getColumn(1).getString());
        mail.set("senderID", query.getColumn(2).getInt64());
        mail.set("subject", query.getColumn(3).getString());
        mail.set("message", query.getColumn(4).getString());
        mail.set("url", query.getColumn(5).getString());
        mail.set("reward", query.getColumn(6).getString());
        mail.set("isRead", query.getColumn(7).getInt());
        mail.set("isCollected", query.getColumn(8).getInt());
        mail.set("createTime", ServerClock::recordText(query.getColumn(9).getInt64()));
        mails.push(mail);
    }
    Json reply = Json::object();
    reply.set("array", mails);
    return reply;
}

Json updateMail(ServerRequest& request) {
    const std::int64_t mid = request.number("mid");
    // Matching on both `mid` and `pid` refuses a mail of another account. The changes below select
    // by `mid` alone and rely on this check.
    SQLite::Statement query{request.db, "SELECT reward, is_collected FROM mail WHERE mid = ? AND pid = ?"};
    query.bind(1, mid);
    query.bind(2, request.pid);
    if (!query.executeStep()) throw Refusal("No such mail");
    const std::string action = request.text("action");
    const char* change = nullptr;
    Json reply = Json::object();
    if (action == "SetRead") {
        change = "UPDATE mail SET is_read = 1 WHERE mid = ?";
    } else if (action == "Delete") {
        change = "DELETE FROM mail WHERE mid = ?";
    } else if (action == "CollectAttachment") {
        // Without this check the same reward could be granted again. Collecting also marks the
        // mail as read.
        if (query.getColumn(1).getInt()) throw Refusal("Already collected");
        // The reply is what the grant returns; the other two actions answer with an empty object.
        // If the grant throws, the mail is not marked as collected.
        reply = Reward::parse(query.getColumn(0).getString()).grant(request);
        change = "UPDATE mail SET is_collected = 1, is_read = 1 WHERE mid = ?";
    } else {
        throw Refusal("Unknown action");
    }
    SQLite::Statement update{request.db, change};
    update.bind(1, mid);
    update.exec();
    return reply;
}

// Pays at most one reward a day and keeps two counts: the row, which is the current streak and
// picks the reward, and the total, which a missed day does not reset.
Json checkIn(ServerRequest& request) {
    SQLite::Statement query{request.db, "SELECT checkin_row, checkin_total, checkin_day FROM account WHERE pid = ?"};
    query.bind(1, request.pid);
    query.executeStep();
    const std::int64_t today = ServerClock::dayOf(request.now);
    const std::int64_t last = query.getColumn(2).getInt64();
    if (last == today) throw Refusal("Already checked in today");
    const Json days = request.catalogue.checkin();
    // A check-in yesterday continues the streak; any other gap starts it at 1. Past the last
    // reward it starts over: with 7 rewards, row 7 is followed by 8, which becomes 1. The row
    // counts from 1, hence the `row - 1` below.
    int row = last == today - 1 ? query.getColumn(0).getInt() + 1 : 1;
    if (row > int(days.size())) row = 1;
    const int total = query.getColumn(1).getInt() + 1;
    const Reward reward = Reward::parse(days[row - 1]["reward"].asString());
    // The game books the day's reward as coins, whatever the row says.
    if (reward.amount > 0) request.stats().add("coin", reward.amount);

    // Storing today's day number is what refuses a second check-in today and lets tomorrow's
    // continue the streak.
    SQLite::Statement update{request.db,
                             "UPDATE account SET checkin_row = ?, checkin_total = ?, checkin_day = ? WHERE pid = ?"};
    update.bind(1, row);
    update.bind(2, total);
    update.bind(3, today);
    update.bind(4, request.pid);
    update.exec();
    Json reply = Json::object();
    reply.set("checkinRow", row);
    reply.set("checkinTotal", total);
    reply.set("checkinReward", reward.amount);
    return reply;
}

// Does two jobs, told apart by the body: without a "message" it lists the conversation, highest id
// first; with one it checks the hash and stores the text as the player's.
Json customerService(ServerRequest& request) {
    if (!request.body.contains("message")) {
        SQLite::Statement query{request.db, "SELECT message, from_player FROM qna WHERE pid = ? ORDER BY id DESC"};
        query.bind(1, request.pid);
        Json messages = Json::array();
        while (query.executeStep()) {
            Json message = Json::object();
            message.set("message", query.getColumn(0).getString());
            // The reply turns the column round: 0 marks a line from the player, 1 a line to the
            // player.
            message.set("QnA", query.getColumn(1).getInt() ? 0 : 1);
            messages.push(message);
        }
        Json reply = Json::object();
        reply.set("array", messages);
        return reply;
    }
    if (request.text("hash") != request.settings.saltedHash(request.settings.gameID + request.text("accessToken")))
        throw Refusal("Bad hash");
    const std::string message = request.text("message");
    // The size is in bytes, so letters outside ASCII use up more than one of the 1000.
    if (message.size() > kLongestMessage) throw Refusal("Message too long");
    SQLite::Statement insert{request.db, "INSERT INTO qna (pid, message, from_player, created) VALUES (?, ?, 1, ?)"};
    insert.bind(1, request.pid);
    insert.bind(2, message);
    insert.bind(3, request.now);
    insert.exec();
    return Json::object();
}

// Expects a row already stepped to, with the pid, nick and score in columns 0, 1 and 2.
Json boardRow(SQLite::Statement& row, const std::string& key, std::int64_t rank, std::int64_t me) {
    Json entry = Json::object();
    entry.set("rank", rank);
    entry.set("nick", row.getColumn(1).getString());
    entry.set(key, row.getColumn(2).getInt64());
    entry.set("isMe", row.getColumn(0).getInt64() == me ? 1 : 0);
    return entry;
}

Json leaderboard(ServerRequest& request) {
    const std::string key = request.text("scoreKey");
    if (!kScoreKeys.contains(key)) throw Refusal("No such leaderboard");
    // Every account has a place: its score, or 0 when it never had one. Ties go to the older account.
    const std::string ranked =
        "SELECT a.pid, a.nick, COALESCE(c.value, 0) AS score, "
        "ROW_NUMBER() OVER (ORDER BY COALESCE(c.value, 0) DESC, a.pid) AS place FROM account a "
        "LEFT JOIN counter c ON c.pid = a.pid AND c.book = 'stats' AND c.key = ?1";
    // The parameters are numbered because the inner query already uses ?1 for the key; the outer
    // conditions go on from ?2.
    SQLite::Statement mine{request.db, "SELECT place FROM (" + ranked + ") WHERE pid = ?2"};
    mine.bind(1, key);
    mine.bind(2, request.pid);
    mine.executeStep();
    const std::int64_t myPlace = mine.getColumn(0).getInt64();

    // Both ends are included. The pid settles ties, so no two accounts share a place and a range
    // never brings more rows than it spans.
    auto rows = [&](std::int64_t first, std::int64_t last) {
        SQLite::Statement query{request.db, "SELECT pid, nick, score, place FROM (" + ranked +
                                                ") WHERE place BETWEEN ?2 AND ?3 "
                                                "ORDER BY place"};
        query.bind(1, key);
        query.bind(2, first);
        query.bind(3, last);
        Json board = Json::array();
        while (query.executeStep()) board.push(boardRow(query, key, query.getColumn(3).getInt64(), request.pid));
        return board;
    };
    Json reply = Json::object();
    // Up to five rows with the player in the middle: place 10 gives 8 to 12. Near the top the
    // range is cut, so place 1 gives 1 to 3.
    reply.set("me", rows(std::max<std::int64_t>(1, myPlace - kRowsAround), myPlace + kRowsAround));
    reply.set("top", rows(1, kTopRows));
    reply.set("frd", Json::array());
    return reply;
}

}  // namespace

void MailRequests::addTo(RequestTable& table) {
    using Access = RequestTable::Access;
    table.add("getMail", Access::account, getMail);
    table.add("updateMail", Access::account, updateMail);
    table.add("checkInObsolete", Access::account, checkIn);
    table.add("QnAquery", Access::account, customerService);
    table.add("retreiveLeaderboard", Access::account, leaderboard);
}

}  // namespace ovandrel
