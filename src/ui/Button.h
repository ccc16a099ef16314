#pragma once

#include <string>

#include "base/Color.h"
#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/Component.h"

namespace ovandrel {

class Widget;

/// Makes the widget on its object a button: grey while pressed, faded while disabled, a click sound and the
/// `clicked` signal when a tap ends on it. A finger that wanders off to drag a list is not a tap. The object needs
/// a touch area; a disabled button turns it off, so that touches pass through.
class Button : public Component {
public:
    /// The one tint of a pressed button.
    static constexpr Color kPressedTint{0.5f, 0.5f, 0.5f, 1};
    /// The tint of a button that cannot be pressed now.
    static constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    /// How far a finger may travel, in units, and still tap.
    static constexpr float kTapSlop = 24;

    /// The widget that takes the tints; by default the first widget on the object.
    void setTarget(Widget& target);
    /// The colour of the button at rest. Unless set, it is the target's colour whenever the button is at rest, so
    /// that a panel may recolour its button.
    void setNormalColor(Color color);

    const std::string& clickSound() const { return clickSound_; }
    /// "Click" unless set; an empty name plays nothing.
    void setClickSound(std::string name) { clickSound_ = std::move(name); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool isPressed() const { return pressed_; }

    Signal<> clicked;

    void onPress(bool pressed) override;
    void onDrag(Vec2 step) override;

protected:
    void awake() override;
    void onDisable() override;

private:
    Widget* target() const;
    void captureNormal();
    void tint();

    Handle<Widget> target_;
    Color normal_ = kWhite;
    bool normalSet_ = false;
    std::string clickSound_ = "Click";
    bool interactable_ = true;
    bool pressed_ = false;
    float travelled_ = 0;
};

}  // namespace ovandrel
