#include <gtest/gtest.h>

#include "app/LocalServerLink.h"
#include "server/GameServer.h"

namespace ovandrel {
namespace {

using namespace MorVaneLogin;

/// The game's server client against the game's own local server, over loopback, from the key fetch on.
class GameServerLinkTest : public LocalServerLink {};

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
    // The waiting save goes out within two seconds of game time; its reply is then awaited with time held, so that
    // the game's own time-out cannot overtake the wire.
    constexpr int kPacingFrames = 3 * 60;
    for (int i = 0; i < kPacingFrames && uploaded.calls == 0; ++i) frame();
    runUntil([&] { return uploaded.calls > 0; });
    EXPECT_FALSE(uploaded.error) << *uploaded.error;
    const Answer downloaded = request([](auto cb) { GameServer::downloadSave(cb); });
    EXPECT_FALSE(downloaded.error) << *downloaded.error;
    EXPECT_EQ(downloaded.message, R"({"coin":5,"note":"a\"b"})");
}

}  // namespace
}  // namespace ovandrel
