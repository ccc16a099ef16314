/*
 * Drives the static AdsController against a scripted ad network and checks when rewards are paid
 * and when interstitials appear. The fixture resets the controller, installs the scripted platform
 * and registers counting callbacks; the tests then ask for ads, play the network's part through
 * ads, and read back what was shown or paid. The controller's state outlives a test object, so it
 * is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/EngineFixture.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "widgets/AdsController.h"

namespace ovandrel {
namespace {

using MorVaneAds::AdsController;

/// The ad controller over a scripted network, with every rewarded placement counting its payouts.
class AdsControllerTest : public EngineFixture {
protected:
    AdsControllerTest() {
        AdsController::ResetStatic();
        Platform::install(services.platform());
        for (std::string_view placement :
             {AdsController::kBalloon, AdsController::kDoll, AdsController::kVaccine, AdsController::kFreeGem})
            AdsController::setReward(placement, [this, placement] { ++paid[std::string(placement)]; });
    }
    ~AdsControllerTest() override {
        // The reward callbacks capture this and the platform comes from services, so both are
        // undone here, while the members still exist.
        AdsController::ResetStatic();
        Platform::install(std::nullopt);
    }

    ScriptedPlatform services;
    // Refers into services, so it must stay declared after it.
    ScriptedAds& ads = services.ads;
    std::map<std::string, int> paid;
};

TEST_F(AdsControllerTest, StartsOnceWithTheFirstKey) {
    AdsController::ShowRewardedAd(AdsController::kFreeGem);
    EXPECT_TRUE(ads.videosShown.empty()) << "nothing shows before the start";
    AdsController::Init("7b65d5f8", "117df222");
    AdsController::Init("00000000", "11111111");
    EXPECT_TRUE(AdsController::IsInited());
    EXPECT_EQ(ads.appKey, "7b65d5f8");
    // One load after two Init calls: the second neither replaces the key nor starts another load.
    EXPECT_EQ(ads.interstitialLoads, 1);
}

TEST_F(AdsControllerTest, AVideoPaysOnceAtCloseAndOnlyWhenWatched) {
    AdsController::Init("7b65d5f8", "117df222");

    AdsController::ShowRewardedAd(AdsController::kFreeGem);
    ads.finishVideo(false);
    EXPECT_TRUE(paid.empty()) << "closed early";

    AdsController::ShowRewardedAd(AdsController::kFreeGem);
    ads.finishVideo(true);
    ads.events.rewardedClosed.emit();
    EXPECT_EQ(paid, (std::map<std::string, int>{{"WatchToGetFreeGem", 1}})) << "a second close pays nothing";

    AdsController::ShowRewardedAd("SomewhereElse");
    ads.finishVideo(true);
    AdsController::ShowRewardedAd(AdsController::kNormal);
    ads.finishVideo(true);
    EXPECT_EQ(paid.size(), 1u) << "placements without a reward pay nothing";

    ads.videoAvailable = false;
    AdsController::ShowRewardedAd(AdsController::kBalloon);
    // Two free gem videos, one for the unknown placement and one for kNormal make four; the
    // balloon request adds none while no video is available.
    EXPECT_EQ(ads.videosShown.size(), 4u);
}

TEST_F(AdsControllerTest, InterstitialsWaitTheirCooldownFromEachAttempt) {
    AdsController::Init("7b65d5f8", "117df222");
    AdsController::ShowInterstitial();
    EXPECT_EQ(ads.interstitialsShown, 1) << "the first may show at once";
    ads.closeInterstitial();
    EXPECT_EQ(ads.interstitialLoads, 2) << "a closed one is replaced";

    struct Step {
        double after;
        bool ready;
        int shown;
    };
    // Attempts count from the last one, ready or not: 100 s is too soon and moves nothing; 121 s tries and, with none
    // ready, still starts the next wait.
    const Step steps[] = {{100, true, 1}, {21, false, 1}, {100, true, 1}, {21, true, 2}};
    // The last step comes 100 + 21 = 121 s after the failed attempt, so it shows. Were the wait
    // counted from the first showing, the third step, at 221 s, would have shown already.
    for (const Step& step : steps) {
        play(step.after);
        ads.interstitialLoaded = step.ready;
        AdsController::ShowInterstitial();
        EXPECT_EQ(ads.interstitialsShown, step.shown) << "after " << step.after << " s";
    }
}

}  // namespace
}  // namespace ovandrel
