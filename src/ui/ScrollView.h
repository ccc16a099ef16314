#pragma once

#include "base/Signal.h"
#include "engine/Component.h"
#include "ui/input/ScrollMotion.h"

namespace ovandrel {

class Panel;

/// Scrolls the content of the clipping panel on its object with the finger and the wheel: the list glides on after
/// a flick, resists being pulled past an end and springs back. The panel moves one way and its clip offset the
/// other, so that code may move both by the same amount to shift the list without a visible jump. A touch area
/// on the object (over the panel's region) lets the list be dragged between its rows.
class ScrollView : public Component {
public:
    enum class Axis { vertical, horizontal };

    /// Units of travel that one notch of the wheel gives, as speed.
    static constexpr float kWheelSpeed = 900;

    Axis axis() const { return axis_; }
    void setAxis(Axis axis) { axis_ = axis; }

    // From the touch router.
    void press();
    void drag(Vec2 step);
    void release();
    void wheel(float notches);

    /// How far the list is scrolled: 0 at the start (top or left) to 1 at the end; 0 when it cannot scroll.
    float progress() const;
    /// Back to the start at once: the panel moves by its clip offset and the offset becomes zero.
    void resetPosition();
    /// To the end at once: the bottom, or the right.
    void scrollToEnd();
    /// Whether the end is in view; a list too short to scroll always shows its end.
    bool atEnd() const;
    bool moving() const { return motion_.held() || motion_.moving(); }

    /// The extent of the widgets beneath the panel, in the panel's own units.
    Rect contentBounds() const;

    /// Called when the list comes to rest after the finger or the wheel moved it.
    Signal<> stoppedMoving;

protected:
    void update() override;

private:
    Panel* panel() const;
    /// The distance scrolled from the start, read from the panel's clip offset.
    float scrolled() const;
    void scrollTo(float distance);
    void refreshRange();

    Axis axis_ = Axis::vertical;
    ScrollMotion motion_;
    bool wasMoving_ = false;
};

}  // namespace ovandrel
