#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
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
namespace {

using namespace std::chrono_literals;
using namespace MorVaneLogin;

/// The game's server client against the game's own local server, over loopback, from the key fetch on.
class GameServerLinkTest : public EngineFixture {
protected:
    struct Answer {
        int calls = 0;
        OptionalText error;
        OptionalText message;

        MorVaneProfileCallback callback() {
            return [this](OptionalText err, OptionalText msg) {
                ++calls;
                error = std::move(err);
                message = std::move(msg);
            };
        }
    };

    GameServerLinkTest() {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("ovandrel-link-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        LocalServer::Options options;
        options.dataFolder = folder;
        options.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
        options.settings = ServerSettings::fromBuild(BuildSettings::current());
        options.seed = 7;
        server = std::make_unique<LocalServer>(options);
        server->start();

        BuildSettings settings = BuildSettings::current();
        settings.server.host = server->address();
        settings.server.port = server->port();
        settings.web.gameBase = "http://" + server->address() + ":" + std::to_string(server->webPort());
        BuildSettings::install(settings);
        Platform system{
            services.clock,  services.preferences, services.files,  services.device,  *http,
            services.signIn, services.sharing,     services.alerts, services.browser, services.notifications,
            services.ads};
        MorvaneConnection::usePlatform(system);
        GameServer::setGame(settings.gameID);
    }

    ~GameServerLinkTest() override {
        engine.scenes().closeAll();
        // The HTTP client's kept-alive connections would hold up the server's stop.
        http.reset();
        server->stop();
        std::filesystem::remove_all(folder);
    }

    void runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            http->update();
            frame(0);
            std::this_thread::yield();
        }
        ASSERT_TRUE(done()) << "waited in vain";
    }

    Answer request(const std::function<void(MorVaneProfileCallback)>& call) {
        Answer answer;
        call(answer.callback());
        runUntil([&] { return answer.calls > 0; });
        return answer;
    }

    void signIn() {
        ASSERT_FALSE(request([](auto cb) { GameServer::updatePKey(cb); }).error);
        MorvaneConnection::TcpNetwork& network = MorvaneConnection::TcpNetwork::instance();
        network.setkey();
        runUntil([&] { return network.keyDone(); });
        const Answer login = request([](auto cb) { GameServer::qlogin("Ovander", "en", cb); });
        ASSERT_FALSE(login.error) << *login.error;
    }

    std::filesystem::path folder;
    std::unique_ptr<LocalServer> server;
    ScriptedPlatform services;
    std::unique_ptr<CurlHttpClient> http = std::make_unique<CurlHttpClient>();
};

TEST_F(GameServerLinkTest, NewPlayerSignsInAndPlays) {
    signIn();
    const PlayerInfo player = GameServer::playerInfo();
    EXPECT_EQ(player.pid.size(), 11u) << player.pid;
    EXPECT_FALSE(GameServer::AccessToken().empty());
    EXPECT_TRUE(services.preferences.has("log"));
    EXPECT_TRUE(GameServer::playerStats().isObject());
    const int coins = GameServer::playerStats()["coin"].asInt();

    const Answer earned = request([](auto cb) { GameServer::statsQuery({StatsAction::earn, "coin", 10}, cb); });
    EXPECT_FALSE(earned.error) << *earned.error;
    EXPECT_EQ(GameServer::playerStats()["coin"].asInt(), coins + 10);

    const Answer mail = request([](auto cb) { GameServer::getMail(cb); });
    EXPECT_FALSE(mail.error) << *mail.error;
    const Answer board = request([](auto cb) { GameServer::retreiveLeaderboard("playerLvl", cb); });
    EXPECT_FALSE(board.error) << *board.error;
    EXPECT_TRUE(GameServer::readLeaderboard("playerLvl"));

    const std::size_t pets = GameServer::PetList().size();
    const Answer lamb = request([](auto cb) { GameServer::drawPet(2, "coin", 10, 0, cb); });
    if (!lamb.error) {
        EXPECT_EQ(GameServer::PetList().size(), pets + 1);
        EXPECT_EQ(GameServer::PetList()[0].id, GameServer::LastPet().id);
    }

    const Answer second = request([](auto cb) { GameServer::qlogin("Ovander", "en", cb); });
    EXPECT_FALSE(second.error) << *second.error;
    EXPECT_EQ(GameServer::playerInfo().pid, player.pid) << "the account record brings back the same account";
}

TEST_F(GameServerLinkTest, CloudSaveComesBackAsUploaded) {
    signIn();
    Answer uploaded;
    GameServer::uploadSave(R"({"coin":5,"note":"a\"b"})", uploaded.callback());
    runUntil([&] {
        frame();
        return uploaded.calls > 0;
    });
    EXPECT_FALSE(uploaded.error) << *uploaded.error;
    const Answer downloaded = request([](auto cb) { GameServer::downloadSave(cb); });
    EXPECT_FALSE(downloaded.error) << *downloaded.error;
    EXPECT_EQ(downloaded.message, R"({"coin":5,"note":"a\"b"})");
}

}  // namespace
}  // namespace ovandrel
