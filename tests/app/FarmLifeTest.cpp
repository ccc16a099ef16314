#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "app/ScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/FeedBowl.h"
#include "farm/Servant.h"
#include "farm/SnowPlacer.h"
#include "flow/SceneNumbers.h"
#include "flow/tutorial/OvanderTutorial.h"
#include "platform/TempFolder.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

/// The farm scene dressed as the save and the season's text say, played through the real frames and hit test.
class FarmLifeTest : public ::testing::Test {
protected:
    void openFarm(std::string_view season = "") {
        Language::appendLanguage(std::string(R"({"evnt":")") + std::string(season) + "\"}");
        // A farm past its lessons, whose display and farm the tutorial leaves free once its welcome is read.
        SaveData::instance().tutorialStage = OvanderTutorial::kFinished;
        player.game().engine().scenes().load(kFarmScene);
        player.wait(0.5);
        player.run("read");
        // The farm opens the mail box on the welcome mail once its lines are read.
        OpenPanelButton::Open(nullptr);
    }

    /// Saves the screen as `name` in the folder that OVANDREL_SHOTS names, for a person to look at.
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("OVANDREL_SHOTS")) player.run("shot " + std::string(folder) + "/" + name);
    }

    static std::string pictureOf(const char* name) {
        const GameObject* object = GameObject::find(name);
        const Sprite* sprite = object ? object->getComponent<Sprite>() : nullptr;
        return sprite ? sprite->picture() : std::string();
    }

    testing::TempFolder data;
    ScriptPlayer player{{.dataFolder = data.path().string()}};
};

TEST_F(FarmLifeTest, TheSavedDecorationsDressTheRanchAndTheChosenCharacterWalksIt) {
    SaveData& saved = SaveData::instance();
    saved.activePot = "POT02";
    saved.activeTree = "TREE05";
    saved.activeFence = "FENCE02";
    saved.activeGround = "GROUND02";
    saved.activeStatue = "STATUE02";
    saved.activeCharacter = "CHAR_CH";
    openFarm();
    EXPECT_NE(GameObject::find("POT02"), nullptr);
    EXPECT_NE(GameObject::find("STATUE02"), nullptr);
    EXPECT_NE(GameObject::find("GROUND02"), nullptr);
    EXPECT_NE(GameObject::find("FENCE02"), nullptr);
    EXPECT_EQ(GameObject::find("Ranch/fence.svg"), nullptr) << "the pickets stand in the own fence's place";
    EXPECT_EQ(pictureOf("Ranch/tree.svg"), "Art/Decorations/TREE05.svg");
    EXPECT_NE(GameObject::find("sakura"), nullptr);
    EXPECT_EQ(SnowPlacer::CharSuffix, "-C");
    const UiSprite* speaker = SnowPlacer::instance()->portrait.get();
    ASSERT_NE(speaker, nullptr) << "the speaker's window shows the farm character";
    EXPECT_EQ(speaker->spriteName(), "Art/Characters/Portraits/charlotte.svg");

    GameObject* charlotte = GameObject::find("servant");
    ASSERT_NE(charlotte, nullptr);
    const Vec3 from = charlotte->transform().position();
    player.wait(3);
    EXPECT_NE(charlotte->transform().position(), from) << "she walks the ranch";
    shot("decorated.png");

    // Carried like a sheep down to the right, 70 points to a unit from the view's centre; points count up the screen.
    // She may have wandered out of the view meanwhile: she is carried from its centre.
    const float centre = GameObject::find("World Camera")->transform().position().x;
    charlotte->transform().setPosition({centre, -10, from.z});
    player.run("drag servant 600,380");
    EXPECT_NEAR(charlotte->transform().position().x, centre + 240.0f / 70, 1.5f);
    EXPECT_NEAR(charlotte->transform().position().y, -10 - 260.0f / 70, 1.5f);
    EXPECT_FALSE(charlotte->getComponent<Servant>()->isPicked());
}

TEST_F(FarmLifeTest, TheFeedButtonOpensTheBarAndMovingTheViewFadesItAway) {
    // A tile is looked at rather than tapped: a tap buys its feed.
    const auto offered = [] {
        const GameObject* tile = GameObject::find("feed3");
        const TouchArea* touch = tile ? tile->getComponent<TouchArea>() : nullptr;
        return tile && tile->activeInHierarchy() && touch && touch->enabled();
    };
    openFarm();
    EXPECT_FALSE(offered());
    player.run("tap feed");
    player.wait(0.5);
    EXPECT_TRUE(offered());
    shot("feedbar.png");
    player.run("tap zoneUp");
    player.wait(1.5);
    EXPECT_FALSE(offered()) << "gone with the ranch, it takes no touch";
    player.run("tap zoneDown");
    player.wait(1);
    player.run("tap feed");
    player.wait(0.5);
    EXPECT_TRUE(offered()) << "it opens again whole";
    player.run("tap feedBarClose");
    player.wait(1);
    EXPECT_FALSE(offered());
}

class SeasonLookTest : public FarmLifeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SeasonLookTest, TheSeasonDressesTheRealRanch) {
    const std::string season = GetParam();
    openFarm(season);
    const bool winter = season == SnowPlacer::kWinter;
    EXPECT_EQ(pictureOf("Ranch/tree.svg"), winter ? "Art/Decorations/Season/xmasTree.svg" : "Art/World/Ranch/tree.svg");
    EXPECT_EQ(pictureOf("Ranch/bush.svg"), winter ? "Art/Decorations/Season/xmasBush.svg" : "Art/World/Ranch/bush.svg");
    EXPECT_EQ(GameObject::find("snow") != nullptr, winter);
    EXPECT_EQ(GameObject::find("firecracker") != nullptr, season == SnowPlacer::kNewYear);
    // The feeder of a running food plan, as the farm places it.
    GameObject* bowl = Templates::instantiate(FeedBowl::kTemplate, {4, -8.5f, 0});
    ASSERT_NE(bowl, nullptr);
    player.wait(0.2);
    EXPECT_EQ(bowl->getComponent<Sprite>()->picture(),
              season == SnowPlacer::kNewYear ? "Art/Item/foodbox.svg" : std::string(FeedBowl::kPicture));
    shot("season-" + season + ".png");
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonLookTest, ::testing::Values("xmas", "cny", "spring"));

}  // namespace
}  // namespace ovandrel
