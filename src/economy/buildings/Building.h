#pragma once

#include <memory>
#include <string>

#include "base/Handle.h"
#include "engine/MBehaviour.h"
#include "state/ItemCost.h"

namespace ovandrel {

class GameObject;
class Label;
class LogTime;
class Sprite;

/// One of the farm's fifteen plots: its ground, the building or construction site on it, the one marker it shows
/// (a price post, the hammer of a running construction with its countdown tag, or the done marker), and the tap
/// that asks the plot controller what to do. Its look is set by `BuildController::UpdateBuilding` from its record.
class Building : public MBehaviour {
public:
    /// What the plot's marker is; a plot shows at most one.
    enum class Marker { none, coinPost, gemPost, hammer, done };

    /// The plot's position, 0 to 14.
    int id = 0;
    Handle<Sprite> ground;
    Handle<Sprite> building;
    /// The marker shown now, or none.
    Handle<GameObject> effect;
    /// For a building the price of its next step, for land still for sale the land's price.
    ItemCost upgradeCost{InGameCurrency::coin, 0};
    /// The countdown of a running construction, or none.
    std::unique_ptr<LogTime> timer;
    /// The label of the floating countdown tag.
    Handle<Label> timerLabel;

    Building();
    ~Building() override;

    Marker marker() const;
    /// Replaces the marker by a fresh one of `kind`, with no countdown; `none` only takes the old one away.
    void showMarker(Marker kind);
    /// The price post of land for sale, with `upgradeCost` written on its plate.
    void PricePost();
    /// The hammer, the floating tag and the countdown of a construction with `buildSec` whole seconds left.
    void ConstructionAnim(int buildSec);
    /// The countdown's tick: the tag follows it, and at 0 the hammer gives way to the done marker.
    void UpdateTimer(float time);
    /// Releases and forgets the countdown, if there is one.
    void ReleaseTimer();
    /// Lets the plot take taps, or not.
    void setTappable(bool tappable);

    void onPress(bool pressed) override;

private:
    Marker marker_ = Marker::none;
};

}  // namespace ovandrel
