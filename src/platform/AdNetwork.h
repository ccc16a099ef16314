#pragma once

#include <string>

#include "base/Signal.h"

namespace ovandrel {

/// What an ad network reports, on the main thread.
struct AdEvents {
    GenericTrigger rewardedOpened;
    GenericTrigger rewardedStarted;
    GenericTrigger rewardedEnded;
    /// The video was watched far enough to earn the reward of this placement.
    Signal<const std::string&> rewarded;
    GenericTrigger rewardedClosed;
    Signal<bool> rewardedAvailabilityChanged;
    Signal<const std::string&> rewardedShowFailed;

    GenericTrigger interstitialReady;
    Signal<const std::string&> interstitialLoadFailed;
    GenericTrigger interstitialOpened;
    GenericTrigger interstitialShowSucceeded;
    Signal<const std::string&> interstitialShowFailed;
    GenericTrigger interstitialClicked;
    GenericTrigger interstitialClosed;
};

/// The network that serves the game's ads: rewarded videos shown by placement name, and interstitials that are
/// loaded ahead and shown when ready. For a rewarded video, `rewarded` comes before `rewardedClosed`.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void initialise(const std::string& appKey) = 0;
    /// Writes to the log whether the network is set up right.
    virtual void validateIntegration() = 0;
    /// The game was sent to the background, or came back.
    virtual void setPaused(bool paused) = 0;

    virtual bool rewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    AdEvents events;
};

}  // namespace ovandrel
