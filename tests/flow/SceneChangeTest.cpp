/*
 * Boots the whole game and follows a new player from the login through the rolling story and the
 * progress scene to the farm. Scenes are told apart by their build index, and the steps between
 * them are watched frame by frame where timing matters. Two further tests cover the stop for the
 * terms on a Japanese device and the direct way for a player whose tutorial has begun.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BootFixture.h"
#include "flow/IntroTextScroll.h"
#include "state/SaveData.h"
#include "ui/ProgressBar.h"

namespace ovandrel {
namespace {

constexpr double kFrame = 1.0 / 60;

class SceneChangeTest : public BootFixture {
protected:
    void newFarm(bool untilChoices = true, const std::string& language = "en") {
        start(untilChoices, language);
        play("tap loginRegister");
        ASSERT_TRUE(shown("passClose"));
        play("tap passClose");
        ASSERT_TRUE(reaches(kIntroScene));
    }

    /// The bar's value on each frame from now until the farm takes over.
    std::vector<float> barUntilTheFarm() {
        std::vector<float> values;
        // The limit of 100 frames ends the loop if the farm does not take over. A frame without a
        // bar is noted as -1, which breaks the even steps the caller checks.
        while (activeScene() == kProgressScene && values.size() < 100) {
            const GameObject* bar = object("progress");
            values.push_back(bar ? bar->getComponent<ProgressBar>()->value() : -1);
            player->wait(kFrame);
        }
        return values;
    }
};

TEST_F(SceneChangeTest, TheStoryRollsFasterUnderAFingerThenTheBarFillsInStepsBeforeTheFarm) {
    newFarm();
    const IntroTextScroll& scroll = *object("introStory")->getComponent<IntroTextScroll>();
    const float y = object("introStory")->transform().localPosition().y;
    player->wait(1);
    const float unheld = object("introStory")->transform().localPosition().y - y;
    play("hold introStory 1");
    // Both earlier distances are taken off, which leaves just the way covered during the hold. The
    // factor of 0.8 below leaves room for a hold that does not run at full speed throughout.
    const float held = object("introStory")->transform().localPosition().y - y - unheld;
    EXPECT_GT(held, unheld * (scroll.pressedSpeed / scroll.speed) * 0.8f);
    EXPECT_EQ(scroll.currentSpeed, scroll.speed);

    while (activeScene() == kIntroScene) player->wait(kFrame);
    ASSERT_EQ(activeScene(), kProgressScene);
    player->wait(kFrame);
    // An English device never sees the terms.
    EXPECT_FALSE(showsNow("terms"));
    const std::vector<float> bar = barUntilTheFarm();
    EXPECT_EQ(activeScene(), kFarmScene);
    // Steps of 0.05 fill the bar in 20 frames, and one frame either way is allowed.
    ASSERT_GE(bar.size(), 19u);
    EXPECT_LE(bar.size(), 21u);
    for (std::size_t i = 1; i < bar.size(); ++i) EXPECT_NEAR(bar[i] - bar[i - 1], 0.05f, 1e-4f) << i;
}

TEST_F(SceneChangeTest, AJapaneseDeviceReadsTheTermsBeforeTheFarmLoads) {
    newFarm(true, "jp");
    ASSERT_TRUE(reaches(kProgressScene));
    ASSERT_TRUE(shown("termsStart"));
    EXPECT_FALSE(showsNow("progress"));
    // Five seconds is far longer than the bar's 20 frames, so staying here shows that the terms
    // are holding the load back.
    player->wait(5);
    EXPECT_EQ(activeScene(), kProgressScene);
    play("tap termsStart");
    EXPECT_TRUE(showsNow("progress"));
    EXPECT_TRUE(reaches(kFarmScene));
}

TEST_F(SceneChangeTest, APlayerPastTheFirstStepsGoesStraightToTheFarm) {
    newFarm();
    SaveData::SetTutorialStage(1);
    // The game is started again next, so the new stage needs this time to be stored first.
    player->wait(2);
    start();
    play("tap loginNormal");
    EXPECT_TRUE(reaches(kFarmScene));
    EXPECT_EQ(SaveData::instance().tutorialStage, 1);
}

}  // namespace
}  // namespace ovandrel
