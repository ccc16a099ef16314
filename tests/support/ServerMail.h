#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "server/GameServer.h"

namespace ovandrel::testing {

/// What the operator of the local server does by hand: puts a mail in the player's box, as docs/server.md shows.
inline void sendMail(const std::filesystem::path& dataFolder, const std::string& subject, const std::string& reward,
                     const std::string& url = {}, const std::string& message = "A note from the farm office.") {
    std::string pid = MorVaneLogin::GameServer::playerInfo().pid;
    pid.erase(std::remove(pid.begin(), pid.end(), '.'), pid.end());
    SQLite::Database db(dataFolder / "server" / "server.sqlite", SQLite::OPEN_READWRITE);
    SQLite::Statement insert{db,
                             "INSERT INTO mail (pid, sender, subject, message, url, reward, created) "
                             "VALUES (?, 'Ovandrel', ?, ?, ?, ?, strftime('%s', 'now'))"};
    insert.bind(1, static_cast<std::int64_t>(std::stoll(pid)));
    insert.bind(2, subject);
    insert.bind(3, message);
    insert.bind(4, url);
    insert.bind(5, reward);
    insert.exec();
}

}  // namespace ovandrel::testing
