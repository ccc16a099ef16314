/*
 * Starts the ad network, shows its ads and pays out rewards. `Init` must come first, since both
 * show methods refuse until it has run. A rewarded video passes through two events: the reward
 * event only notes the placement, and the close event takes that note and runs the stored reward.
 * Interstitials are held back by a cooldown and loaded again after each closing if none is ready.
 * All of this lives in one process-wide state, shared by every instance.
 */
#include "widgets/AdsController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <utility>

#include "base/Log.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

namespace ovandrel::MorVaneAds {
namespace {

constexpr std::array kRewardedPlacements{AdsController::kBalloon, AdsController::kDoll, AdsController::kVaccine,
                                         AdsController::kFreeGem};

struct AdState {
    bool inited = false;
    /// Game time of the last interstitial attempt.
    double s_lastTimingOfAdPlaying = 0;
    /// The placement whose reward the network reported for the video now showing; "" when none.
    std::string rewardPlacement;
    // The transparent comparator lets a string view be looked up without building a string.
    std::map<std::string, std::function<void()>, std::less<>> rewards;
};

AdState& state() {
    static AdState ads;
    return ads;
}

AdNetwork& network() {
    return Platform::current().ads;
}

bool blank(const std::string& text) {
    // True for an empty text as well. The unsigned parameter matters, as `isspace` is undefined
    // for negative values other than EOF.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

bool rewarded(std::string_view placement) {
    return std::find(kRewardedPlacements.begin(), kRewardedPlacements.end(), placement) != kRewardedPlacements.end();
}

bool checkInited() {
    if (state().inited) return true;
    logs::warning("[Warning] The ad network is not initialised yet.");
    return false;
}

}  // namespace

bool AdsController::IsInited() {
    return state().inited;
}

double AdsController::gameTime() {
    return Engine::exists() ? Engine::instance().time().now() : 0;
}

void AdsController::Init(const std::string& appkeyForAndroid, const std::string&) {
    AdState& ads = state();
    // Keeps a second call from connecting the handlers twice.
    if (ads.inited) return;
    // Only a warning: the network is still started with the blank key.
    if (blank(appkeyForAndroid)) logs::warning("[Warning] appkeyForAndroid not set, ad initialize will fail.");
    AdNetwork& net = network();
    net.validateIntegration();
    net.initialise(appkeyForAndroid);

    // Of the network's events only these three matter to the game; the interstitial is loaded between the
    // rewarded and the interstitial handlers, so that its first ready event is not heard.
    AdEvents& events = net.events;
    events.rewarded.connect(&AdsController::RewardedVideoAdRewardedEvent);
    events.rewardedClosed.connect(&AdsController::RewardedVideoAdClosedEvent);
    net.loadInterstitial();
    events.interstitialClosed.connect(&AdsController::InterstitialAdClosedEvent);

    // Backdated by a full cooldown so that the first interstitial may be tried at once: at time 5
    // this stores -115, and 5 - (-115) is 120, which is not below the limit.
    ads.s_lastTimingOfAdPlaying = gameTime() - AD_CD;
    ads.inited = true;
}

void AdsController::ShowRewardedAd(std::string_view placementName) {
    if (!checkInited()) return;
    // Drops a reward noted earlier but never paid, so that it cannot be paid when this video
    // closes.
    state().rewardPlacement.clear();
    AdNetwork& net = network();
    if (!net.rewardedVideoAvailable()) {
        logs::info("No rewarded video is available for {}", placementName);
        return;
    }
    net.showRewardedVideo(std::string(placementName));
}

void AdsController::RewardedVideoAdRewardedEvent(const std::string& placement) {
    state().rewardPlacement = placement;
}

// The reward is taken as it is paid, so that a second close of the same showing pays nothing.
void AdsController::RewardedVideoAdClosedEvent() {
    const std::string paid = std::exchange(state().rewardPlacement, std::string());
    // When no reward was reported the name is empty, which matches no rewarded placement, so
    // closing early pays nothing.
    OnVideoReward(paid);
}

void AdsController::OnVideoReward(std::string_view placementName) {
    if (!rewarded(placementName)) return;
    const auto reward = state().rewards.find(placementName);
    // An empty function can be stored through `setReward`; it is skipped here, since calling it
    // would throw.
    if (reward == state().rewards.end() || !reward->second) return;
    // Copied: a reward may replace itself.
    const std::function<void()> pay = reward->second;
    pay();
}

void AdsController::setReward(std::string_view placementName, std::function<void()> reward) {
    // Checked against the same list as the payout, so a mistyped name shows up in the log when it
    // is set instead of silently never paying.
    if (!rewarded(placementName)) {
        logs::error("{} is not a rewarded placement", placementName);
        return;
    }
    state().rewards.insert_or_assign(std::string(placementName), std::move(reward));
}

void AdsController::ShowInterstitial() {
    if (!checkInited()) return;
    AdState& ads = state();
    const double now = gameTime();
    if (now - ads.s_lastTimingOfAdPlaying < AD_CD) {
        logs::warning("[Warning] Ad not cooldown done yet.");
        return;
    }
    // Set before the readiness check, so an attempt that finds nothing to show also uses up the
    // cooldown: tried at 300, the next is allowed at 420.
    ads.s_lastTimingOfAdPlaying = now;
    AdNetwork& net = network();
    if (!net.interstitialReady()) {
        logs::info("No interstitial is ready");
        return;
    }
    net.showInterstitial();
}

void AdsController::InterstitialAdClosedEvent() {
    AdNetwork& net = network();
    // Fetches the next interstitial ahead of time, since `ShowInterstitial` shows only one that is
    // already loaded.
    if (!net.interstitialReady()) net.loadInterstitial();
}

void AdsController::ShowInstanceInterstitial() {
    ShowInterstitial();
}

void AdsController::ShowInstanceRewardedAd() {
    ShowRewardedAd(kNormal);
}

void AdsController::onApplicationPause(bool paused) {
    // Before `Init` the network is told nothing about pauses.
    if (IsInited()) network().setPaused(paused);
}

void AdsController::ResetStatic() {
    // The stored rewards go too, so the owners must call `setReward` again.
    state() = AdState{};
}

}  // namespace ovandrel::MorVaneAds
