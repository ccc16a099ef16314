#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "localserver/CloudSaves.h"
#include "localserver/ServerKey.h"
#include "localserver/ServerSettings.h"

namespace ovandrel {

/// The HTTP pages on the game's web host: the public key (its modulus under the fixed-key cipher), the cloud save
/// and the version check.
class WebPages {
public:
    static constexpr const char* kPublicKeyPage = "/api/pkey.php";
    static constexpr const char* kCloudSavePage = "/cloudSave2.php";
    static constexpr const char* kVersionPage = "/versionCheck.php";

    WebPages(const ServerKey& key, CloudSaves& saves, const ServerSettings& settings);
    ~WebPages();
    WebPages(const WebPages&) = delete;
    WebPages& operator=(const WebPages&) = delete;

    /// Listens on `address` and `port` (0: a free port). Throws when it cannot listen.
    void start(const std::string& address, std::uint16_t port);
    void stop();
    std::uint16_t port() const { return port_; }

private:
    struct Server;
    std::unique_ptr<Server> server_;
    std::thread thread_;
    std::uint16_t port_ = 0;
};

}  // namespace ovandrel
