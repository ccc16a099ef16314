/*
 * Runs the game's server inside one object: accounts, key, sessions, request table, line listener
 * and web pages. A server that is not running has no parts, so both ports read 0 and stopping does
 * nothing.
 */
#include "localserver/LocalServer.h"

#include "base/Log.h"
#include "base/Random.h"
#include "localserver/AccountRequests.h"
#include "localserver/BuildRequests.h"
#include "localserver/Catalogue.h"
#include "localserver/CloudSaves.h"
#include "localserver/GameLines.h"
#include "localserver/LineServer.h"
#include "localserver/MailRequests.h"
#include "localserver/PetRequests.h"
#include "localserver/RequestTable.h"
#include "localserver/Secrets.h"
#include "localserver/ServerDatabase.h"
#include "localserver/ServerKey.h"
#include "localserver/SessionKeys.h"
#include "localserver/StatsRequests.h"
#include "localserver/WebPages.h"

namespace ovandrel {
namespace {

// Builds the whole local server from its parts and ties their lifetimes together. Starting creates
// the Parts, then opens the line listener and the web pages; a line goes from the listener to
// GameLines, which was given the key, the sessions and the request table. The parts hold on to
// each other, so their order of declaration matters, and both listeners are stopped before the
// parts are destroyed.
constexpr const char* kDatabaseFile = "server.sqlite";
constexpr const char* kKeyFile = "server-key.pem";
constexpr std::uint64_t kIndexRange = 1'000'000'000;

/// The accounts and the key are the owner's alone.
void privateFolder(const std::filesystem::path& folder) {
    // True only when the folder was newly made, so a folder that already exists keeps its
    // permissions.
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace

struct LocalServer::Parts {
    // Members are built in the order they are declared below, not in the order written here. The
    // comma expression makes the data folder before the database opens its file in it.
    explicit Parts(const Options& options)
        : catalogue(Catalogue::load(options.resources)),
          db((privateFolder(options.dataFolder), options.dataFolder / kDatabaseFile)),
          key(ServerKey::loadOrCreate(options.dataFolder / kKeyFile)),
          sessions(options.sessionKeys, std::int64_t(secrets::below(kIndexRange)) + 1),
          requests(db, catalogue, options.settings, options.clock ? *options.clock : wallClock,
                   options.seed ? options.seed : Random::freshSeed()),
          lines(key, sessions, requests),
          saves(db, options.settings),
          pages(key, saves, options.settings),
          listener([this](std::string_view line) { return lines.answer(line); }, LineServer::Limits{}) {
        AccountRequests::addTo(requests);
        PetRequests::addTo(requests);
        BuildRequests::addTo(requests);
        StatsRequests::addTo(requests);
        MailRequests::addTo(requests);
    }

    SystemServerClock wallClock;
    Catalogue catalogue;
    ServerDatabase db;
    ServerKey key;
    SessionKeys sessions;
    RequestTable requests;
    GameLines lines;
    CloudSaves saves;
    WebPages pages;
    LineServer listener;
};

LocalServer::LocalServer(Options options) : options_(std::move(options)) {}

LocalServer::~LocalServer() {
    stop();
}

void LocalServer::start() {
    if (parts_) return;
    // Held locally until both listeners run, so a failure on the way destroys the parts and leaves
    // the server stopped, ready for another `start`.
    auto parts = std::make_unique<Parts>(options_);
    parts->listener.start(options_.address, options_.port);
    parts->pages.start(options_.address, options_.webPort);
    parts_ = std::move(parts);
    logs::info("The local server listens on {}:{}, its pages on port {}", options_.address, port(), webPort());
}

void LocalServer::stop() {
    if (!parts_) return;
    parts_->listener.stop();
    parts_->pages.stop();
    parts_.reset();
}

std::uint16_t LocalServer::port() const {
    return parts_ ? parts_->listener.port() : 0;
}

std::uint16_t LocalServer::webPort() const {
    return parts_ ? parts_->pages.port() : 0;
}

}  // namespace ovandrel
