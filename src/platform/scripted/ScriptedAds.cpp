/*
 * Plays an ad network from plain fields that the test sets, emitting the events within each call.
 * A shown video stays open until the test calls `finishVideo`.
 */
#include "platform/scripted/ScriptedAds.h"

namespace ovandrel {

void ScriptedAds::initialise(const std::string& key) {
    appKey = key;
    initialised = true;
}

void ScriptedAds::showRewardedVideo(const std::string& placement) {
    if (!videoAvailable) {
        events.rewardedShowFailed.emit("No video");
        return;
    }
    videosShown.push_back(placement);
    events.rewardedOpened.emit();
    events.rewardedStarted.emit();
}

void ScriptedAds::finishVideo(bool watched) {
    if (watched) {
        events.rewardedEnded.emit();
        // The reward comes before the closing event, so a listener to the latter already knows of
        // it. A video must have been shown before, or there is no last placement.
        events.rewarded.emit(videosShown.back());
    }
    events.rewardedClosed.emit();
}

void ScriptedAds::loadInterstitial() {
    ++interstitialLoads;
    interstitialLoaded = loadFailure.empty();
    if (interstitialLoaded) {
        events.interstitialReady.emit();
    } else {
        events.interstitialLoadFailed.emit(loadFailure);
    }
}

void ScriptedAds::showInterstitial() {
    if (!interstitialLoaded) {
        events.interstitialShowFailed.emit("No interstitial");
        return;
    }
    // Each load serves one show. The flag falls before the events, so a listener may load the next
    // ad at once without losing it.
    interstitialLoaded = false;
    ++interstitialsShown;
    events.interstitialOpened.emit();
    events.interstitialShowSucceeded.emit();
}

}  // namespace ovandrel
