#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "localserver/ServerClock.h"
#include "localserver/ServerSettings.h"

namespace ovandrel {

/// The game's own server: the line protocol for requests and the web pages, over the accounts in the data folder.
/// The game runs it inside its process on free loopback ports; `ovandrel-server` runs it alone.
class LocalServer {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// The folder that holds Server/ and Config/sheepCfg.json.
        std::filesystem::path resources;
        ServerSettings settings;
        /// Loopback unless told otherwise.
        std::string address = "127.0.0.1";
        std::uint16_t port = 0;  // 0: a free port.
        std::uint16_t webPort = 0;
        /// The server's clock; the wall clock when none is given. It must outlive the server.
        const ServerClock* clock = nullptr;
        /// Seeds the odds of draws, harvests and breeding; 0 for a different seed each run.
        std::uint64_t seed = 0;
        std::size_t sessionKeys = 4096;
    };

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Opens the accounts, makes the key at the first start and begins listening. Throws when it cannot.
    void start();
    /// Stops listening and closes every connection; what was answered is already stored.
    void stop();

    std::uint16_t port() const;
    std::uint16_t webPort() const;
    const std::string& address() const { return options_.address; }

private:
    struct Parts;
    Options options_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace ovandrel
