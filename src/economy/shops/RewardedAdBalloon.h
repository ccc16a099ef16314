#pragma once

#include <optional>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Routine.h"
#include "server/ProfileCallback.h"
#include "state/ItemCost.h"

namespace ovandrel {

class GameObject;
class UiSprite;

/// A small balloon that drifts across a box of the screen every two to four minutes. Tapped, it offers a few coins
/// or gems for watching a video; untouched, it fades away after its life and the next wait begins.
class RewardedAdBalloon : public Component {
public:
    static constexpr float kShortestWait = 120;
    static constexpr float kLongestWait = 240;
    static constexpr int kFewestGems = 1, kMostGems = 5;
    static constexpr int kFewestCoins = 10, kMostCoins = 150;

    /// The balloon, hidden between flights.
    Handle<GameObject> balloon;
    /// Seconds a flight lasts.
    float balloonLifeTime = 5;
    /// Waypoints of a flight; at least two are used.
    int samplePosCount = 5;
    /// The balloon's alpha over the flight, from 0 to 1.
    Curve alphaTransition = Curve::linear(0, 1, 1, 1);
    /// Where waypoints are drawn: a centre and a size, in the units of the balloon's parent.
    Vec3 rangeCentre{0};
    Vec3 rangeSize{0};

    static RewardedAdBalloon* instance() { return s_instance.get(); }

    /// The balloon was tapped: draws an offer and asks.
    void OnBalloonBeClick();
    /// The balloon's video paid out.
    static void OnBalloonAdRewardReceive();

    void StartBallon();
    void StopBalloon();
    /// Stops the flight where the balloon stands, still shown, with no wait started.
    void CheckToClearAnim();
    void DecideReward();

    bool flying() const { return m_balloonCoroutine.has_value(); }
    InGameCurrency currencyType() const { return m_currencyType; }
    int currencyAmount() const { return m_currencyAmt; }
    const std::vector<Vec3>& waypoints() const { return samplePositions; }
    /// Where the path says the balloon should be now, and where it is drawn.
    Vec3 expected() const { return expectPos; }

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    Routine BalloonCheckLoop();
    Routine AnimProcess();
    void OnAdAnswer(bool yes);
    static void OnRewardEarned(InGameCurrency currency, int amount, MorVaneLogin::OptionalText error);
    void stopFlight();

    static inline Handle<RewardedAdBalloon> s_instance;

    Handle<UiSprite> m_balloonSprite;
    std::optional<RoutineId> m_balloonCoroutine;
    InGameCurrency m_currencyType = InGameCurrency::coin;
    int m_currencyAmt = 0;
    std::vector<Vec3> samplePositions;
    Vec3 expectPos{0};
    Vec3 finalPos{0};
};

}  // namespace ovandrel
