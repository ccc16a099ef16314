/*
 * Stands in for an ad network by handing cards to a presenter and emitting the events an ad would
 * cause. Rewarded videos need both `initialise` and a presenter, in either order. One card shows
 * at a time: `present` records it, and its close callback leads to `closed`, which settles the
 * reward.
 */
#include "platform/desktop/AdCards.h"

#include "base/Log.h"

namespace ovandrel {
namespace {

constexpr const char* kNotInitialised = "The ad network is not initialised";
constexpr const char* kNoPresenter = "Nothing can show an ad here";
constexpr const char* kBusy = "An ad is showing already";

}  // namespace

void AdCards::setPresenter(Presenter presenter) {
    const bool before = rewardedVideoAvailable();
    presenter_ = std::move(presenter);
    // Emitted only on a real change, so replacing one presenter with another stays silent.
    if (rewardedVideoAvailable() != before) events.rewardedAvailabilityChanged.emit(!before);
}

void AdCards::initialise(const std::string&) {
    if (initialised_) return;
    initialised_ = true;
    logs::info("Ads are shown as stand-in cards on this computer");
    if (rewardedVideoAvailable()) events.rewardedAvailabilityChanged.emit(true);
}

void AdCards::validateIntegration() {
    logs::info("Ad cards: {}", presenter_ ? "ready" : "no presenter is installed yet");
}

void AdCards::setPaused(bool paused) {
    const double now = clock_.monotonicSeconds();
    // Repeated calls with the same value change nothing, so a pause is counted once, from its
    // first call.
    if (paused && !pausedAt_) pausedAt_ = now;
    if (!paused && pausedAt_) {
        pausedSeconds_ += now - *pausedAt_;
        pausedAt_.reset();
    }
}

bool AdCards::rewardedVideoAvailable() const {
    return initialised_ && presenter_ && !showing_;
}

void AdCards::showRewardedVideo(const std::string& placement) {
    if (!initialised_ || !presenter_ || showing_) {
        events.rewardedShowFailed.emit(!initialised_ ? kNotInitialised : !presenter_ ? kNoPresenter : kBusy);
        return;
    }
    events.rewardedOpened.emit();
    events.rewardedStarted.emit();
    present(AdCard::Kind::rewarded, placement, kRewardedCountdown);
}

void AdCards::loadInterstitial() {
    if (!initialised_) {
        events.interstitialLoadFailed.emit(kNotInitialised);
        return;
    }
    interstitialLoaded_ = true;
    events.interstitialReady.emit();
}

void AdCards::showInterstitial() {
    // Loading succeeds only after `initialise`, so the loaded flag covers that condition too. A
    // refusal keeps the loaded ad for a later try.
    if (!interstitialLoaded_ || !presenter_ || showing_) {
        events.interstitialShowFailed.emit(!interstitialLoaded_ ? "No interstitial is ready"
                                           : !presenter_        ? kNoPresenter
                                                                : kBusy);
        return;
    }
    interstitialLoaded_ = false;
    events.interstitialOpened.emit();
    events.interstitialShowSucceeded.emit();
    present(AdCard::Kind::interstitial, {}, kInterstitialCountdown);
}

void AdCards::present(AdCard::Kind kind, const std::string& placement, double countdown) {
    const int serial = ++serials_;
    // Recorded before the presenter runs, so that a card closed at once is still recognised. The
    // start excludes earlier pauses: at clock 100 with 20 seconds paused so far, it is 80.
    showing_ = Showing{kind, placement, countdown, clock_.monotonicSeconds() - pausedSeconds_, serial};
    presenter_(AdCard{kind, placement, countdown, bindTo(*this, [this, serial] { closed(serial); })});
}

double AdCards::secondsShown(const Showing& card) const {
    const double pausedNow = pausedAt_ ? clock_.monotonicSeconds() - *pausedAt_ : 0;
    // Continuing from a start of 80, a pause from 102 to 110 raises the paused total to 28.
    // Closing at 114 gives 114 - 28 - 80 = 6 seconds, enough for a countdown of 5.
    return clock_.monotonicSeconds() - pausedSeconds_ - pausedNow - card.shownAt;
}

void AdCards::closed(int serial) {
    if (!showing_ || showing_->serial != serial) return;  // a card closes once
    const Showing card = *showing_;
    // Cleared before the events go out, so that a handler may show the next ad straight away.
    showing_.reset();
    if (card.kind == AdCard::Kind::interstitial) {
        events.interstitialClosed.emit();
        return;
    }
    if (secondsShown(card) >= card.countdown) {
        events.rewardedEnded.emit();
        events.rewarded.emit(card.placement);
    }
    events.rewardedClosed.emit();
}

}  // namespace ovandrel
