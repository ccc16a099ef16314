#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "../engine/EngineFixture.h"
#include "base/BuildSettings.h"
#include "localserver/LocalServer.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "server/GameServer.h"
#include "server/ServerPlatform.h"
#include "server/TcpNetwork.h"

namespace ovandrel {

/// The server's clock, moved on by the test; requests read it from the server's threads.
class TestServerClock final : public ServerClock {
public:
    std::int64_t now() const override { return seconds.load(); }
    void pass(std::int64_t more) { seconds += more; }

    std::atomic<std::int64_t> seconds{1'790'000'000};
};

/// The game's server client against the game's own local server, over loopback sockets and a real data folder.
class LocalServerLink : public EngineFixture {
protected:
    struct Answer {
        int calls = 0;
        MorVaneLogin::OptionalText error;
        MorVaneLogin::OptionalText message;

        MorVaneLogin::MorVaneProfileCallback callback() {
            return [this](MorVaneLogin::OptionalText err, MorVaneLogin::OptionalText msg) {
                ++calls;
                error = std::move(err);
                message = std::move(msg);
            };
        }
    };
    using Call = std::function<void(MorVaneLogin::MorVaneProfileCallback)>;

    LocalServerLink() {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("ovandrel-link-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        startServer();
        MorVaneLogin::GameServer::setGame(BuildSettings::current().gameID);
    }

    ~LocalServerLink() override {
        engine.scenes().closeAll();
        stopServer();
        std::filesystem::remove_all(folder);
    }

    /// Starts a server on the data folder; a restart keeps the ports, as a game pointed at the server would.
    void startServer() {
        LocalServer::Options options;
        options.dataFolder = folder;
        options.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
        options.settings = ServerSettings::fromBuild(BuildSettings::current());
        options.clock = &clock;
        options.seed = 7;
        options.port = port;
        options.webPort = webPort;
        server = std::make_unique<LocalServer>(options);
        server->start();
        port = server->port();
        webPort = server->webPort();

        BuildSettings settings = BuildSettings::current();
        settings.server.host = server->address();
        settings.server.port = port;
        settings.web.gameBase = "http://" + server->address() + ":" + std::to_string(webPort);
        BuildSettings::install(settings);
        http = std::make_unique<CurlHttpClient>();
        Platform system{
            services.clock,  services.preferences, services.files,  services.device,  *http,
            services.signIn, services.sharing,     services.alerts, services.browser, services.notifications,
            services.ads};
        MorvaneConnection::usePlatform(system);
    }

    void stopServer() {
        // The HTTP client's kept-alive connections would hold up the server's stop.
        http.reset();
        server->stop();
        server.reset();
    }

    void runUntil(const std::function<bool()>& done) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            http->update();
            frame(0);
            std::this_thread::yield();
        }
        ASSERT_TRUE(done()) << "waited in vain";
    }

    Answer request(const Call& call) {
        Answer answer;
        call(answer.callback());
        runUntil([&] { return answer.calls > 0; });
        return answer;
    }

    /// Asks and expects the server to agree.
    Answer ok(const Call& call) {
        Answer answer = request(call);
        EXPECT_FALSE(answer.error) << *answer.error;
        return answer;
    }

    /// What the game does at its start: the public key, the session key, then a quick login.
    void signIn() {
        using MorVaneLogin::GameServer;
        ASSERT_FALSE(request([](auto cb) { GameServer::updatePKey(cb); }).error);
        MorvaneConnection::TcpNetwork& network = MorvaneConnection::TcpNetwork::instance();
        network.setkey();
        runUntil([&] { return network.keyDone(); });
        const Answer login = request([](auto cb) { GameServer::qlogin("Ovander", "en", cb); });
        ASSERT_FALSE(login.error) << *login.error;
    }

    std::filesystem::path folder;
    TestServerClock clock;
    std::uint16_t port = 0;
    std::uint16_t webPort = 0;
    std::unique_ptr<LocalServer> server;
    ScriptedPlatform services;
    std::unique_ptr<CurlHttpClient> http;
};

}  // namespace ovandrel
