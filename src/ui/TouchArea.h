#pragma once

#include <optional>

#include "base/Math.h"
#include "engine/Component.h"

namespace ovandrel {

/// Makes its object take touches: a press inside it goes to the object's components as `onPress(true)`, the
/// finger's moves as `onDrag`, the lift as `onPress(false)`. Disabled, it lets touches through to what lies beneath.
class TouchArea : public Component {
public:
    /// Fingers need this much room, in units, whatever the size of what they tap.
    static constexpr float kSmallestTap = 96;

    /// The area in the object's own units. Without one it covers the widget on the same object (or nothing).
    void setBox(const Rect& box) { box_ = box; }
    void fitWidget() { box_.reset(); }
    /// Rows of a list may be lower than a finger; the area then keeps its own height.
    void setCompact(bool compact) { compact_ = compact; }

    /// The area as touches see it, widened about its centre to the smallest tap where it is smaller.
    Rect localBox() const;

private:
    std::optional<Rect> box_;
    bool compact_ = false;
};

}  // namespace ovandrel
