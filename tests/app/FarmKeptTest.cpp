#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "platform/TempFolder.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/TextInput.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

const DateTime kFirstVisit = *DateTime::from(2026, 3, 1, 8, 0, 0);
constexpr int kPetAttachment = 2;

/// What a player would see of a sheep and what its care record holds.
struct SheepSeen {
    std::string breed;
    int stars = 0;
    std::string name;
    float hunger = 0;
    float health = 0;
    float happiness = 0;
    int eaten = 0;
    std::vector<int> favourites;

    explicit SheepSeen(const Sheep& sheep)
        : breed(sheep.breedName),
          stars(sheep.star()),
          name(sheep.sheepName),
          hunger(sheep.hunger),
          health(sheep.health),
          happiness(sheep.happiness),
          eaten(sheep.eaten),
          favourites(sheep.favefood) {}
};

/// A new player's farm on the real local server, which the game leaves without the back key's Leave (its input
/// simply ends, as when `ovandrel-drive` reaches the end of its script) and starts again on the same data folder a
/// minute later, through quick login.
class FarmKeptTest : public ::testing::Test {
protected:
    FarmKeptTest() {
        player = start(kFirstVisit);
        play("until loginRegister");
        play("tap loginRegister");
        play("until passClose");
        play("tap passClose");
        play("until tutorial");
        greeted();
    }

    // The farm of a player still in the first lesson greets them at every start; the lesson's panel is closed.
    void greeted() {
        play("until dialogLabel");
        play("read");
        OpenPanelButton::Open(nullptr);
        play("until nameLabel");
        player->wait(1);
    }

    std::unique_ptr<ScriptPlayer> start(DateTime at) {
        return std::make_unique<ScriptPlayer>(ScriptPlayer::Options{.dataFolder = data.path().string(), .at = at});
    }

    void restart() {
        player.reset();
        ++minutes_;
        player = start(kFirstVisit.addMinutes(minutes_));
        play("until loginNormal");
        play("tap loginNormal");
        greeted();
    }

    std::string play(const std::string& line) { return player->run(line); }

    static const Sheep* sheepOf(int pet) {
        const GameObject* object = GameObject::find("sheep" + std::to_string(pet));
        return object ? object->getComponent<Sheep>() : nullptr;
    }

    /// Renames the farm by touch; the game may end in the frame after the server's answer.
    void rename(const std::string& name) {
        play("tap playerCard");
        GameObject::find("renameInput")->getComponentInChildren<TextInput>(true)->setText(name);
        play("tap renameConfirm");
        ConfirmationWindow::Confirm(true);
        play("wait 0.02");
    }

    static int lambMail() {
        const auto& mails = GameServer::Mail();
        for (std::size_t i = 0; i < mails.size(); ++i) {
            if (mails[i].reward.rewardType == kPetAttachment) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no lamb in the mail";
        return 0;
    }

    static std::string plate() {
        const GameObject* object = GameObject::find("nameLabel");
        return object ? object->getComponent<Label>()->text() : std::string();
    }

    testing::TempFolder data;
    std::unique_ptr<ScriptPlayer> player;

private:
    int minutes_ = 0;
};

TEST_F(FarmKeptTest, ANameThatTheServerTookIsTheNameAfterTheNextStart) {
    rename("Clover Hill");
    ASSERT_EQ(plate(), "Clover Hill");

    restart();
    EXPECT_EQ(SaveData::instance().playerName, "Clover Hill");
    EXPECT_EQ(plate(), "Clover Hill");
}

TEST_F(FarmKeptTest, ALambFromTheMailKeepsItsBreedStarsNameAndCareOverRestarts) {
    // A save two minutes into the first visit reaches the cloud. The next start's clock stands behind it, as a
    // clock set back would, and the lamb comes in that session, which ends before its own upload leaves.
    player->wait(120);
    rename("Clover Hill");
    player->wait(3);
    restart();
    play("tap mail");
    play("tap mailRow" + std::to_string(lambMail()));
    play("tap \"" + Language::text("collect") + "\"");
    player->wait(0.02);
    const int pet = GameServer::LastPet().id;
    ASSERT_NE(sheepOf(pet), nullptr);
    const SheepSeen first(*sheepOf(pet));
    EXPECT_EQ(first.breed, "AA02001");
    EXPECT_EQ(first.stars, 2);

    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        restart();
        const Sheep* lamb = sheepOf(pet);
        ASSERT_NE(lamb, nullptr);
        const SheepSeen later(*lamb);
        EXPECT_EQ(later.breed, first.breed);
        EXPECT_EQ(later.stars, first.stars);
        EXPECT_EQ(later.name, first.name);
        EXPECT_EQ(later.eaten, first.eaten);
        EXPECT_EQ(later.favourites, first.favourites);
        EXPECT_NEAR(later.health, first.health, 0.01);
        EXPECT_NEAR(later.happiness, first.happiness, 0.01);
    }
}

}  // namespace
}  // namespace ovandrel
