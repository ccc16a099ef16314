#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/ScriptPlayer.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "flow/tutorial/OvanderTutorial.h"
#include "platform/TempFolder.h"
#include "scenes/GameScenes.h"
#include "state/SaveData.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

/// The farm scene as the player touches it, through the real hit test and the real frames.
class FarmSceneTest : public ::testing::Test {
protected:
    FarmSceneTest() {
        // A farm past its lessons, whose display and farm the tutorial leaves free once its welcome is read.
        SaveData::instance().tutorialStage = OvanderTutorial::kFinished;
        player.game().engine().scenes().load(kFarmScene);
        player.wait(0.5);
        player.run("read");
        // The farm opens the mail box on the welcome mail once its lines are read.
        OpenPanelButton::Open(nullptr);
    }

    static constexpr float kPointsPerUnit = Screen::kDesignSize.y / (2 * Camera::kWorldSize);

    Vec3 cameraAt() const { return GameObject::find("World Camera")->transform().position(); }

    testing::TempFolder data;
    ScriptPlayer player{{.dataFolder = data.path().string()}};
};

TEST_F(FarmSceneTest, DraggingTheGroundPansTheRanchUpToItsEnd) {
    const Vec3 start = cameraAt();
    player.run("drag 500,420 150,420");
    player.wait(1);
    EXPECT_NEAR(cameraAt().x - start.x, 350 / kPointsPerUnit, 0.05f) << "one to one with the finger";

    // Along the fence, where no sheep or farm character walks to be picked up instead.
    for (int i = 0; i < 5; ++i) player.run("drag 650,420 50,420");
    player.wait(2);
    const float end = cameraAt().x;
    EXPECT_LT(end, 21.5f - Screen::kDesignSize.x / 2 / kPointsPerUnit) << "short of the right end's marker";
    EXPECT_GT(end, 14.0f);
    EXPECT_EQ(cameraAt().y, start.y);
}

TEST_F(FarmSceneTest, TheZoneButtonsGoUpToThePlotsAndBackToWhereTheRanchWasLeft) {
    player.run("drag 500,420 300,420");
    player.wait(1);
    const Vec3 ranch = cameraAt();
    player.run("tap zoneUp");
    player.wait(1);
    EXPECT_GT(cameraAt().y, ranch.y + 15);
    player.run("tap zoneDown");
    player.wait(1);
    EXPECT_EQ(cameraAt(), ranch);
    EXPECT_NO_THROW(player.run("tap zoneUp")) << "the up button is back in its place";
}

}  // namespace
}  // namespace ovandrel
