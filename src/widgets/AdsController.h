#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace ovandrel::MorVaneAds {

/// The game's only contact with the ad network. The title starts it once a run; panels ask it for a rewarded video
/// under a placement name, or for an interstitial, and it hands a video's reward to the code that owns the
/// placement. A video pays only when the network reported the reward and the video then closed, and at most once for
/// one showing. Interstitials are tried at most once every `AD_CD` seconds of game time.
///
/// Put one on an object of a scene to tell the network when the game goes to the background and comes back.
class AdsController : public Component {
public:
    static constexpr float AD_CD = 120;

    // The rewarded placements; the network's own placement names must match them.
    static constexpr std::string_view kBalloon = "RewardBalloonOnItemPanel";
    static constexpr std::string_view kDoll = "WatchToGetDoll";
    static constexpr std::string_view kVaccine = "WatchToGetVaccine";
    static constexpr std::string_view kFreeGem = "WatchToGetFreeGem";
    /// Shown by a button of a scene; pays nothing.
    static constexpr std::string_view kNormal = "Normal";

    static bool IsInited();
    /// Only the first call of a run does anything; of the two keys only the first is used on this platform.
    static void Init(const std::string& appkeyForAndroid, const std::string& appkeyForIOS);

    /// Shows a rewarded video for the placement when one is available; otherwise only the log hears of it.
    static void ShowRewardedAd(std::string_view placementName);
    /// Grants the reward of the placement; a name that is not a rewarded placement grants nothing.
    static void OnVideoReward(std::string_view placementName);
    /// What a placement pays; set by the code that owns it. Replaces what was set before.
    static void setReward(std::string_view placementName, std::function<void()> reward);

    /// Shows an interstitial when the cooldown allows and one is ready.
    static void ShowInterstitial();

    /// For buttons of a scene.
    void ShowInstanceInterstitial();
    void ShowInstanceRewardedAd();

    /// Forgets everything, as a fresh process would; for the tests, which share the process-wide state.
    static void ResetStatic();

protected:
    void onApplicationPause(bool paused) override;

private:
    static void RewardedVideoAdRewardedEvent(const std::string& placement);
    static void RewardedVideoAdClosedEvent();
    static void InterstitialAdClosedEvent();
    static double gameTime();
};

}  // namespace ovandrel::MorVaneAds
