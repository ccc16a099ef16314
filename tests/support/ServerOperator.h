#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "server/GameServer.h"

namespace ovandrel::testing {

/// What the operator of the local server does by hand, as docs/server.md shows: mail to the player, answers from
/// customer service, and other players on the leaderboards.
class ServerOperator {
public:
    explicit ServerOperator(const std::filesystem::path& dataFolder)
        : db_(dataFolder / "server" / "server.sqlite", SQLite::OPEN_READWRITE) {}

    /// The signed-in player's account.
    static std::int64_t player() {
        std::string pid = MorVaneLogin::GameServer::playerInfo().pid;
        pid.erase(std::remove(pid.begin(), pid.end(), '.'), pid.end());
        return std::stoll(pid);
    }

    void sendMail(const std::string& subject, const std::string& reward, const std::string& url = {},
                  const std::string& message = "A note from the farm office.", const std::string& sender = "Ovandrel") {
        SQLite::Statement insert{db_,
                                 "INSERT INTO mail (pid, sender, subject, message, url, reward, created) "
                                 "VALUES (?, ?, ?, ?, ?, ?, strftime('%s', 'now'))"};
        insert.bind(1, player());
        insert.bind(2, sender);
        insert.bind(3, subject);
        insert.bind(4, message);
        insert.bind(5, url);
        insert.bind(6, reward);
        insert.exec();
    }

    /// A line of the conversation with customer service, the player's own or the staff's.
    void say(const std::string& message, bool fromPlayer) {
        SQLite::Statement insert{db_,
                                 "INSERT INTO qna (pid, message, from_player, created) "
                                 "VALUES (?, ?, ?, strftime('%s', 'now'))"};
        insert.bind(1, player());
        insert.bind(2, message);
        insert.bind(3, fromPlayer ? 1 : 0);
        insert.exec();
    }

    /// Another farmer, with a score on one board.
    void addFarmer(std::int64_t pid, const std::string& nick, const std::string& key, int score) {
        SQLite::Statement account{db_,
                                  "INSERT INTO account (pid, nick, device, password, created, last_login) "
                                  "VALUES (?, ?, 'elsewhere', '', 0, 0)"};
        account.bind(1, pid);
        account.bind(2, nick);
        account.exec();
        SQLite::Statement counter{db_,
                                  "INSERT INTO counter (pid, book, key, value, position) VALUES (?, 'stats', ?, ?, 0)"};
        counter.bind(1, pid);
        counter.bind(2, key);
        counter.bind(3, score);
        counter.exec();
    }

private:
    SQLite::Database db_;
};

}  // namespace ovandrel::testing
