#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "app/ScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "flow/FarmController.h"
#include "flow/SceneNumbers.h"
#include "platform/TempFolder.h"
#include "server/GameServer.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

const DateTime kFirstVisit = *DateTime::from(2026, 3, 1, 8, 0, 0);

/// A player who made a farm, drew a lamb and left; `comeBack` starts the game again on the same data folder later,
/// as a return after an absence, on the real local server.
class FarmReturnTest : public ::testing::Test {
protected:
    FarmReturnTest() {
        player = start(kFirstVisit);
        play("until loginRegister");
        play("tap loginRegister");
        play("until passClose");
        play("tap passClose");
        play("until nameLabel");
        bool drawn = false;
        GameServer::drawPet(2, "coin", 400, 1, [&drawn](auto error, auto) { drawn = !error; });
        player->wait(1);
        EXPECT_TRUE(drawn);
        lamb = GameServer::LastPet().id;
        // The farm opened again spawns the new lamb and keeps its record.
        player->game().engine().scenes().load(kFarmScene);
        player->wait(1);
    }

    std::unique_ptr<ScriptPlayer> start(DateTime at) {
        return std::make_unique<ScriptPlayer>(ScriptPlayer::Options{.dataFolder = data.path().string(), .at = at});
    }

    void comeBack(double hours) {
        player.reset();
        player = start(kFirstVisit.addHours(hours));
        play("until loginNormal");
        play("tap loginNormal");
        play("until nameLabel");
        player->wait(1);
    }

    std::string play(const std::string& line) { return player->run(line); }

    const Sheep* lambOnFarm() const {
        const GameObject* object = GameObject::find("sheep" + std::to_string(lamb));
        return object ? object->getComponent<Sheep>() : nullptr;
    }

    testing::TempFolder data;
    std::unique_ptr<ScriptPlayer> player;
    int lamb = 0;
};

TEST_F(FarmReturnTest, ALambIsFoundGrownAfterAnAbsenceLongerThanItsGrowingTime) {
    ASSERT_NE(lambOnFarm(), nullptr);
    EXPECT_EQ(lambOnFarm()->status, Sheep::kLamb);

    comeBack(12);
    ASSERT_NE(lambOnFarm(), nullptr);
    const int grown = lambOnFarm()->status;
    EXPECT_TRUE(grown == Sheep::kAdult || grown == Sheep::kSick) << grown;

    // The server took the change: the next return finds it grown from the login on.
    comeBack(13);
    ASSERT_NE(lambOnFarm(), nullptr);
    EXPECT_EQ(lambOnFarm()->status, grown);
    for (const auto& pet : GameServer::PetList()) {
        if (pet.id == lamb) {
            EXPECT_EQ(pet.status, grown);
        }
    }
}

}  // namespace
}  // namespace ovandrel
