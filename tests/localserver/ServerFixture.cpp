/*
 * Gives each test a server over a fresh temporary folder and a client that has already exchanged
 * its key. SetUp makes the folder and leaves the rest to restart, which builds both; a test may
 * call restart again to see what survived on disk. TearDown stops the server before it deletes the
 * folder.
 */
#include "localserver/ServerFixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <random>

namespace ovandrel::testing {

std::filesystem::path ServerFixture::resources() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
}

void ServerFixture::SetUp() {
    std::random_device random;
    folder = std::filesystem::temp_directory_path() / ("ovandrel-server-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    restart();
}

void ServerFixture::TearDown() {
    server.reset();
    std::filesystem::remove_all(folder);
}

void ServerFixture::restart() {
    // The old server goes first, so that two never hold the same data folder.
    server.reset();
    LocalServer::Options options;
    options.dataFolder = folder;
    options.resources = resources();
    options.settings = ServerSettings::fromBuild(BuildSettings::current());
    options.clock = &clock;
    options.seed = 7;
    options.sessionKeys = sessionKeys;
    server = std::make_unique<LocalServer>(options);
    server->start();
    // A new client has no token, so the old one's is carried over; on the first call there is no
    // client yet.
    const std::string token = client ? client->token : std::string{};
    client = newClient();
    client->token = token;
}

std::unique_ptr<TestClient> ServerFixture::newClient() {
    auto fresh = std::make_unique<TestClient>(server->port(), server->webPort());
    fresh->exchangeKey();
    return fresh;
}

std::string ServerFixture::snapshot() const {
    SQLite::Database db{(folder / "server.sqlite").string(), SQLite::OPEN_READONLY};
    std::string rows;
    // SQLite promises no row order by itself; sorting makes two snapshots comparable as text.
    for (const char* table : {"account", "counter", "pet", "plot", "trophy", "mail", "qna", "save"}) {
        SQLite::Statement query{db, std::string{"SELECT * FROM "} + table + " ORDER BY 1"};
        while (query.executeStep()) {
            rows += table;
            for (int i = 0; i < query.getColumnCount(); ++i) rows += "|" + query.getColumn(i).getString();
            rows += "\n";
        }
    }
    return rows;
}

}  // namespace ovandrel::testing
