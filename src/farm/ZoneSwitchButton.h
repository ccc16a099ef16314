#pragma once

#include "base/Handle.h"
#include "engine/MBehaviour.h"
#include "engine/Routine.h"

namespace ovandrel {

class FeedBar;
class GameObject;
class Widget;
class ZoneSwitcher;

/// One of the two buttons that move the farm's view up to the plots and back down; after a switch it hands its
/// place to the other one, gliding and fading into each other.
class ZoneSwitchButton : public MBehaviour {
public:
    /// The swap covers this share of the way per second.
    static constexpr float kSwapRate = 1.6f;

    Handle<ZoneSwitcher> switcher;
    Handle<Widget> mySprite;
    bool up = false;
    Handle<ZoneSwitchButton> neigbor;
    /// Faded out when the buttons swap.
    Handle<FeedBar> feedBar;

    /// The alpha of the button's picture; 0 without one.
    float alpha() const;
    void SwitchButton();

    void onPress(bool pressed) override;

private:
    Routine Swap();
};

}  // namespace ovandrel
