/*
 * Checks which events AdCards sends, and in what order, as cards are shown, closed or refused. The
 * fixture writes each event into heard as a word and keeps each presented card in cards. A test
 * then plays the player by moving the scripted clock and closing a card, so no real time passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/AdCards.h"
#include "platform/scripted/ScriptedClock.h"

namespace ovandrel {
namespace {

/// Records the events of an ad network as words, in order.
class AdCardsTest : public ::testing::Test {
protected:
    AdCardsTest() {
        ads.setPresenter([this](const AdCard& card) { cards.push_back(card); });
        // Makes a handler for an event without arguments. The word is captured by value because
        // the handler outlives this call.
        auto record = [this](std::string word) { return [this, word] { heard.push_back(word); }; };
        ads.events.rewardedOpened.connect(record("opened"));
        ads.events.rewardedEnded.connect(record("ended"));
        ads.events.rewarded.connect([this](const std::string& placement) { heard.push_back("reward " + placement); });
        ads.events.rewardedClosed.connect(record("closed"));
        ads.events.rewardedShowFailed.connect([this](const std::string&) { heard.push_back("failed"); });
        ads.events.interstitialReady.connect(record("ready"));
        ads.events.interstitialClosed.connect(record("interstitial closed"));
        ads.events.interstitialShowFailed.connect([this](const std::string&) { heard.push_back("not shown"); });
    }

    // Declared before ads, which is built from it, so it is also destroyed after it.
    ScriptedClock clock;
    AdCards ads{clock};
    std::vector<AdCard> cards;
    std::vector<std::string> heard;
};

TEST_F(AdCardsTest, RewardOnlyWhenTheCardStaysUpToTheEnd) {
    ads.initialise("85460dcd");
    ASSERT_TRUE(ads.rewardedVideoAvailable());

    ads.showRewardedVideo("WatchToGetFreeGem");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].placement, "WatchToGetFreeGem");
    EXPECT_FALSE(ads.rewardedVideoAvailable());
    clock.advance(AdCards::kRewardedCountdown);
    cards[0].close();

    ads.showRewardedVideo("WatchToGetDoll");
    // A tenth of a second short of the countdown, so closing this card gives "closed" without
    // "ended" or a reward.
    clock.advance(AdCards::kRewardedCountdown - 0.1);
    cards[1].close();

    EXPECT_EQ(heard,
              (std::vector<std::string>{"opened", "ended", "reward WatchToGetFreeGem", "closed", "opened", "closed"}));
}

TEST_F(AdCardsTest, TimeInTheBackgroundDoesNotCount) {
    ads.initialise("85460dcd");
    ads.showRewardedVideo("WatchToGetVaccine");
    clock.advance(1);
    ads.setPaused(true);
    // Only 1 + 1 = 2 seconds may count. If the 600 spent paused did too, the countdown would be
    // over and a reward would be heard.
    clock.advance(600);
    ads.setPaused(false);
    clock.advance(1);
    cards[0].close();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(AdCardsTest, ACardClosesOnce) {
    ads.initialise("85460dcd");
    ads.showRewardedVideo("RewardBalloonOnItemPanel");
    clock.advance(10);
    cards[0].close();
    // The second close must change nothing, or one card could pay twice.
    cards[0].close();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "reward RewardBalloonOnItemPanel"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "closed"), 1);
}

TEST_F(AdCardsTest, NothingShowsBeforeInitialisationOrWhileACardIsUp) {
    ads.showRewardedVideo("WatchToGetDoll");
    ads.loadInterstitial();
    ads.initialise("85460dcd");
    ads.showRewardedVideo("WatchToGetDoll");
    ads.showRewardedVideo("WatchToGetDoll");
    EXPECT_EQ(cards.size(), 1u);
    // One failure is the call before initialise, the other the call made while the first card is
    // still up; the call between them gives the single card.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "failed"), 2);
}

TEST_F(AdCardsTest, InterstitialIsLoadedShownOnceAndClosed) {
    ads.initialise("85460dcd");
    EXPECT_FALSE(ads.interstitialReady());
    ads.loadInterstitial();
    EXPECT_TRUE(ads.interstitialReady());
    ads.showInterstitial();
    EXPECT_FALSE(ads.interstitialReady());
    // Showing has used up the loaded interstitial, so this call is refused while the first card is
    // still up, and "not shown" comes before "interstitial closed".
    ads.showInterstitial();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].kind, AdCard::Kind::interstitial);
    cards[0].close();
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "not shown", "interstitial closed"}));
}

TEST_F(AdCardsTest, CardClosedAfterTheNetworkIsGoneDoesNothing) {
    auto gone = std::make_unique<AdCards>(clock);
    std::vector<AdCard> held;
    gone->setPresenter([&](const AdCard& card) { held.push_back(card); });
    gone->initialise("85460dcd");
    gone->showRewardedVideo("WatchToGetDoll");
    gone.reset();
    // The card has outlived its AdCards, so close must not reach into it. Nothing is asserted: the
    // test passes if the call returns.
    held[0].close();
}

}  // namespace
}  // namespace ovandrel
