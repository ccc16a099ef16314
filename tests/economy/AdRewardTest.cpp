/*
 * Plays rewarded videos through taps on the game's own controls and checks the balance that
 * results. A video runs as a card with a countdown and pays after the card is closed, provided the
 * countdown has run out. Both the free gem and the balloon take this path; the balloon adds a
 * random wait and a drawn amount of gems or coins.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "base/Random.h"
#include "economy/shops/RewardedAdBalloon.h"
#include "engine/GameObject.h"
#include "platform/desktop/AdCards.h"
#include "state/Language.h"
#include "widgets/AdsController.h"

namespace ovandrel::testing {
namespace {

using MorVaneAds::AdsController;
using TextLocalization::Language;

class AdRewardTest : public ShopFixture {
protected:
    // Gives an empty string while no notice label exists.
    static std::string notice() {
        const Label* line = TextEffect::instance()->noticeLabel();
        return line ? line->text() : std::string();
    }
    static bool carded() {
        const GameObject* card = GameObject::find("adCard");
        return card && card->activeInHierarchy();
    }
};

TEST_F(AdRewardTest, TheFreeGemVideoPaysOnceAndOnlyWhenWatchedToTheEnd) {
    ASSERT_TRUE(AdsController::IsInited()) << "the title started the ads";
    play("tap shop");
    play("tap itemShop");
    play("tap freeGem");
    ASSERT_TRUE(carded());
    player.wait(AdCards::kRewardedCountdown / 2);
    play("tap adClose");
    player.wait(1);
    EXPECT_EQ(save().gem, 0) << "closed early";

    play("tap freeGem");
    player.wait(AdCards::kRewardedCountdown + 0.5);
    EXPECT_EQ(textBelow("adCard", "card/countdown"), Language::text("adRewardReady"));
    play("tap adClose");
    EXPECT_FALSE(carded());
    player.wait(1);
    EXPECT_EQ(save().gem, 1);
    EXPECT_EQ(notice(), std::string(TextEffect::kNoticeColour) + "Gain 1 Gem.");
    // A further reward call, with no video waiting to be paid, has to leave the gem count at 1.
    AdsController::OnVideoReward("");
    player.wait(1);
    EXPECT_EQ(save().gem, 1);
}

TEST_F(AdRewardTest, TheBalloonComesWithinFourMinutesAndPaysWhatItDrewForAVideo) {
    RewardedAdBalloon& balloon = *RewardedAdBalloon::instance();
    // The die is loaded before StopBalloon(), which draws the next wait from it.
    Random::game().script({0});
    balloon.StopBalloon();  // the shortest wait, from now
    double waited = 0;
    for (; waited <= RewardedAdBalloon::kLongestWait && !balloon.flying(); waited += 0.5) player.wait(0.5);
    ASSERT_TRUE(balloon.flying());
    // The second of slack covers the half-second steps in which the wait is measured.
    EXPECT_GE(waited, RewardedAdBalloon::kShortestWait - 1);
    play("tap balloon");
    ASSERT_TRUE(asking());
    const bool gem = balloon.currencyType() == InGameCurrency::gem;
    EXPECT_EQ(textOf("priceLabel"), gem ? "1~5" : "10~150");
    // The amount is read before accepting, since the label shows just a range and the payment has
    // to match the draw itself.
    const int amount = balloon.currencyAmount();
    const int before = gem ? save().gem : save().coin;

    play("tap yes");
    EXPECT_FALSE(balloon.flying()) << "the next wait begins while the video plays";
    ASSERT_TRUE(carded());
    player.wait(AdCards::kRewardedCountdown + 0.5);
    play("tap adClose");
    player.wait(1);
    EXPECT_EQ(gem ? save().gem : save().coin, before + amount);
    EXPECT_EQ(notice(),
              std::string(TextEffect::kNoticeColour) + "Gain " + std::to_string(amount) + (gem ? " gem." : " coin."));
}

}  // namespace
}  // namespace ovandrel::testing
