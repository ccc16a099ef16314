#pragma once

#include "base/Signal.h"
#include "engine/Component.h"

namespace ovandrel {

/// Moves one property of its object from one value to another over a time, while it is enabled: once (then it
/// disables itself and says so), over and over, or back and forth. It follows game time unless told to follow the
/// device's time, as an interface that must move while the game is paused does.
class Tween : public Component {
public:
    enum class Style { once, loop, pingPong };
    enum class Easing { linear, easeIn, easeOut, easeInOut };

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    void setDelay(float seconds) { delay_ = seconds; }
    void setStyle(Style style) { style_ = style; }
    void setEasing(Easing easing) { easing_ = easing; }
    void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    /// Starts from the beginning, towards the end or, with `forward` false, back towards the start.
    void play(bool forward = true);
    /// Puts the property at the start value at once; the tween then rests there until played.
    void resetToBeginning();
    /// How far along it is, 0 to 1, before easing.
    float progress() const { return progress_; }

    /// Called each time a tween that plays once reaches its end.
    Signal<> finished;

protected:
    /// Applies the value at `t` from 0 (start) to 1 (end), eased.
    virtual void apply(float t) = 0;

    void onEnable() override;
    void update() override;

private:
    float eased(float t) const;

    float duration_ = 1;
    float delay_ = 0;
    Style style_ = Style::once;
    Easing easing_ = Easing::linear;
    bool ignoreTimeScale_ = false;
    bool forward_ = true;
    float progress_ = 0;
    float waited_ = 0;
};

}  // namespace ovandrel
