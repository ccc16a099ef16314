/*
 * Alternates a random wait with one flight of a balloon, and turns a tap into an offer of a reward
 * for a video. The wait and the flight are routines that start each other, and m_balloonCoroutine
 * marks the flight as against the wait. The reward drawn at the tap stays in the members until the
 * video pays out; a static callback then reads it through the single instance, reports it to the
 * server and credits the save once the server accepts.
 */
#include "economy/shops/RewardedAdBalloon.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Random.h"
#include "economy/shops/RewardNotice.h"
#include "engine/GameObject.h"
#include "server/GameServer.h"
#include "server/ReplyFields.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/UiSprite.h"
#include "widgets/AdsController.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneAds::AdsController;
using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

// One waypoint would make the gap between waypoints a division by zero.
constexpr int kFewestWaypoints = 2;
// The smoothing follows the path this many times a second at the standard life of a flight.
constexpr float kFollowRate = 2;
// A life of 5 seconds follows at rate 2, a life of 10 at rate 1, so a slower flight is smoothed in
// proportion.
constexpr float kStandardLife = 5;
constexpr float kGemChance = 0.5f;

}  // namespace

// The first balloon keeps the instance; a later one destroys its own object before it touches any
// shared state.
void RewardedAdBalloon::awake() {
    if (s_instance && s_instance.get() != this) {
        gameObject().destroy();
        return;
    }
    s_instance = *this;
    if (GameObject* shown = balloon.get()) {
        m_balloonSprite = shown->getComponent<UiSprite>();
        shown->setActive(false);
    }
}

void RewardedAdBalloon::onEnable() {
    // Hiding the balloon's holder (the HUD during the tutorial's opening) ends its routines; each time it shows
    // again with nothing running, a fresh wait begins, so the balloon comes in every session.
    if (hasRoutines()) return;
    // The id of a flight that ended with the holder may still be here, and flying() would go on
    // reporting it.
    m_balloonCoroutine.reset();
    if (GameObject* shown = balloon.get()) shown->setActive(false);
    startRoutine(BalloonCheckLoop());
}

void RewardedAdBalloon::onDestroy() {
    // A duplicate destroyed by awake comes through here too and must not clear the handle of the
    // first.
    if (s_instance.get() == this) s_instance = {};
}

Routine RewardedAdBalloon::BalloonCheckLoop() {
    co_await seconds(Random::game().between(kShortestWait, kLongestWait));
    StartBallon();
}

void RewardedAdBalloon::stopFlight() {
    m_balloonCoroutine.reset();
    stopRoutines();
}

void RewardedAdBalloon::StartBallon() {
    if (m_balloonCoroutine) stopFlight();
    m_balloonCoroutine = startRoutine(AnimProcess());
}

void RewardedAdBalloon::StopBalloon() {
    // Every routine goes, the wait as well: a new wait starts from now.
    stopFlight();
    if (GameObject* shown = balloon.get()) shown->setActive(false);
    startRoutine(BalloonCheckLoop());
}

// During a wait this does nothing, so the coming flight still starts.
void RewardedAdBalloon::CheckToClearAnim() {
    if (m_balloonCoroutine) stopFlight();
}

Routine RewardedAdBalloon::AnimProcess() {
    samplePositions.clear();
    // The member itself is raised, so the loop, the gap and the last index below agree on one
    // count.
    samplePosCount = std::max(samplePosCount, kFewestWaypoints);
    Random& dice = Random::game();
    for (int i = 0; i < samplePosCount; ++i) {
        // A draw of 0.75 becomes 0.25, which puts the point a quarter of the box's size from its
        // centre on that axis.
        const Vec3 r{dice.value() - 0.5f, dice.value() - 0.5f, dice.value() - 0.5f};
        samplePositions.push_back(rangeCentre + r * rangeSize);
    }
    const float gap = 1.0f / static_cast<float>(samplePosCount - 1);
    expectPos = finalPos = samplePositions.front();
    GameObject* shown = balloon.get();
    if (!shown) co_return;
    shown->transform().setLocalPosition(finalPos);
    shown->setActive(true);
    float t = 0;
    const int last = samplePosCount - 1;
    while (true) {
        co_await nextFrame();
        const float dt = time().delta();
        t += dt;
        // Leaving before the division keeps u below 1, and a life of zero ends the flight at its
        // first frame.
        if (t >= balloonLifeTime) break;
        const float u = t / balloonLifeTime;
        // With 5 waypoints the gap is 0.25: 3 seconds into a life of 5, u is 0.6, i is 2 and along
        // is 0.4, so the path stands 40% of the way from waypoint 2 to waypoint 3.
        const int i = std::clamp(static_cast<int>(std::floor(u / gap)), 0, last);
        const float along = std::fmod(u, gap) / gap;
        expectPos = lerp(samplePositions[static_cast<std::size_t>(i)],
                         samplePositions[static_cast<std::size_t>(std::min(i + 1, last))], along);
        // At the standard life a frame of 0.02 seconds closes 4% of the distance to the path, so
        // the balloon trails it and rounds its corners.
        const float follow = kFollowRate / (balloonLifeTime / kStandardLife) * dt;
        finalPos = lerp(finalPos, expectPos, follow);
        shown->transform().setLocalPosition(finalPos);
        if (UiSprite* sprite = m_balloonSprite.get()) {
            Color tint = sprite->color();
            tint.a = alphaTransition.evaluate(u);
            sprite->setColor(tint);
        }
    }
    // The flight is over: the balloon goes and the next wait begins. This routine ends here on its own.
    m_balloonCoroutine.reset();
    shown->setActive(false);
    startRoutine(BalloonCheckLoop());
}

void RewardedAdBalloon::DecideReward() {
    Random& dice = Random::game();
    if (dice.value() < kGemChance) {
        m_currencyType = InGameCurrency::gem;
        m_currencyAmt = dice.range(kFewestGems, kMostGems + 1);
    } else {
        m_currencyType = InGameCurrency::coin;
        m_currencyAmt = dice.range(kFewestCoins, kMostCoins + 1);
    }
}

// Each tap draws anew, so declining and tapping again can change both currency and amount. The
// window gets the drawn cost and the range it came from, such as "1~5" for gems.
void RewardedAdBalloon::OnBalloonBeClick() {
    DecideReward();
    const bool gem = m_currencyType == InGameCurrency::gem;
    const std::string range = gem ? std::to_string(kFewestGems) + "~" + std::to_string(kMostGems)
                                  : std::to_string(kFewestCoins) + "~" + std::to_string(kMostCoins);
    ConfirmationWindow::Create(Language::text("adAsk_Balloon"), ItemCost(m_currencyType, m_currencyAmt),
                               bound(&RewardedAdBalloon::OnAdAnswer), range);
}

// Declining leaves the flight running. StopBalloon keeps the drawn currency and amount, which the
// payout still needs.
void RewardedAdBalloon::OnAdAnswer(bool yes) {
    if (!yes) return;
    AdsController::ShowRewardedAd(AdsController::kBalloon);
    StopBalloon();
}

void RewardedAdBalloon::OnBalloonAdRewardReceive() {
    const RewardedAdBalloon* offer = instance();
    if (!offer) return;
    // Copies go into the callback, so the server's answer needs neither this component nor its
    // members.
    const InGameCurrency currency = offer->m_currencyType;
    const int amount = offer->m_currencyAmt;
    const std::string name = MorVaneLogin::ReplyFields::currencyKey(static_cast<int>(currency));
    GameServer::statsQuery(
        {MorVaneLogin::StatsAction::earn, name, amount},
        [currency, amount](OptionalText error, OptionalText) { OnRewardEarned(currency, amount, std::move(error)); });
}

void RewardedAdBalloon::OnRewardEarned(InGameCurrency currency, int amount, OptionalText error) {
    if (error) {
        logs::debug("[Error] AdRewardReceive => statsQuery fail: {}", *error);
        return;
    }
    SaveData::earnCurrency(currency, amount);
    TextEffect::Notice(RewardNotice::text(currency, amount));
}

}  // namespace ovandrel
