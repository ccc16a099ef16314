#pragma once

#include <vector>

#include "platform/AdNetwork.h"

namespace ovandrel {

/// An ad network that a test drives: it says what is available, records what was shown, and ends each ad as the
/// test decides, with the events a real network sends.
class ScriptedAds final : public AdNetwork {
public:
    void initialise(const std::string& appKey) override;
    void validateIntegration() override {}
    void setPaused(bool isPaused) override { paused = isPaused; }

    bool rewardedVideoAvailable() const override { return videoAvailable; }
    void showRewardedVideo(const std::string& placement) override;

    void loadInterstitial() override;
    bool interstitialReady() const override { return interstitialLoaded; }
    void showInterstitial() override;

    /// Ends the rewarded video on show; watched to the end, it pays the reward of its placement first.
    void finishVideo(bool watched);
    void closeInterstitial() { events.interstitialClosed.emit(); }

    std::string appKey;
    bool initialised = false;
    bool paused = false;
    bool videoAvailable = true;
    /// What a load answers: empty for a ready interstitial, else the failure.
    std::string loadFailure;
    bool interstitialLoaded = false;
    int interstitialLoads = 0;
    std::vector<std::string> videosShown;
    int interstitialsShown = 0;
};

}  // namespace ovandrel
