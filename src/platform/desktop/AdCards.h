#pragma once

#include <functional>
#include <optional>

#include "base/Callback.h"
#include "base/Handle.h"
#include "platform/AdNetwork.h"
#include "platform/DeviceClock.h"

namespace ovandrel {

/// What the scenes show for an ad on a desktop: a card that says it stands in for one, with a countdown. The card
/// can be closed at any time; it calls `close` once when it goes.
struct AdCard {
    enum class Kind { rewarded, interstitial };

    Kind kind = Kind::rewarded;
    std::string placement;
    double countdownSeconds = 0;
    Callback<> close;
};

/// Ads on a desktop, with no ad network to serve them: each shows as a card handed to the presenter that the scenes
/// install. A rewarded card pays its reward only when it stays up for the whole countdown, time in the background
/// not counted.
class AdCards final : public AdNetwork, public Tracked {
public:
    using Presenter = std::function<void(const AdCard& card)>;

    static constexpr double kRewardedCountdown = 5;
    static constexpr double kInterstitialCountdown = 3;

    explicit AdCards(const DeviceClock& clock) : clock_(clock) {}

    void setPresenter(Presenter presenter);

    void initialise(const std::string& appKey) override;
    void validateIntegration() override;
    void setPaused(bool paused) override;

    bool rewardedVideoAvailable() const override;
    void showRewardedVideo(const std::string& placement) override;

    void loadInterstitial() override;
    bool interstitialReady() const override { return interstitialLoaded_; }
    void showInterstitial() override;

private:
    struct Showing {
        AdCard::Kind kind;
        std::string placement;
        double countdown = 0;
        double shownAt = 0;
        int serial = 0;
    };

    void present(AdCard::Kind kind, const std::string& placement, double countdown);
    void closed(int serial);
    double secondsShown(const Showing& card) const;

    const DeviceClock& clock_;
    Presenter presenter_;
    bool initialised_ = false;
    bool interstitialLoaded_ = false;
    std::optional<Showing> showing_;
    int serials_ = 0;
    std::optional<double> pausedAt_;
    double pausedSeconds_ = 0;
};

}  // namespace ovandrel
