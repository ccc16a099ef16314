#pragma once

#include "base/Math.h"
#include "engine/Component.h"

namespace ovandrel {

/// Keeps its object at a point of the visible screen, so that a panel laid out for 720 by 1280 stays at its edge
/// or its centre on wider screens. The point is a share of the screen: (0, 0) the bottom left, (1, 1) the top right.
class Anchor : public Component {
public:
    static constexpr Vec2 kCentre{0.5f, 0.5f};
    static constexpr Vec2 kTop{0.5f, 1};
    static constexpr Vec2 kBottom{0.5f, 0};
    static constexpr Vec2 kLeft{0, 0.5f};
    static constexpr Vec2 kRight{1, 0.5f};
    static constexpr Vec2 kTopLeft{0, 1};
    static constexpr Vec2 kTopRight{1, 1};
    static constexpr Vec2 kBottomLeft{0, 0};
    static constexpr Vec2 kBottomRight{1, 0};

    /// `offset` is in interface units from that point.
    void set(Vec2 point, Vec2 offset = Vec2(0)) {
        point_ = point;
        offset_ = offset;
        place();
    }

    /// Where the object goes, in interface units.
    Vec2 target() const;

protected:
    void onEnable() override { place(); }
    void lateUpdate() override { place(); }

private:
    void place();

    Vec2 point_ = kCentre;
    Vec2 offset_{0};
};

}  // namespace ovandrel
