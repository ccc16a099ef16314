#include "ui/TouchArea.h"

#include <glm/common.hpp>

#include "engine/GameObject.h"
#include "ui/Widget.h"

namespace ovandrel {

Rect TouchArea::localBox() const {
    Rect box;
    if (box_) {
        box = *box_;
    } else if (const auto* widget = gameObject().getComponent<Widget>()) {
        box = widget->localRect();
    }
    const Vec2 size = box.size();
    const Vec2 smallest = compact_ ? Vec2(kSmallestTap, size.y) : Vec2(kSmallestTap);
    // The object's scale shrinks the area on screen too; the smallest tap holds on screen.
    const Vec3 scale = transform().lossyScale();
    const Vec2 onScreen{std::abs(scale.x) > 0 ? smallest.x / std::abs(scale.x) : smallest.x,
                        std::abs(scale.y) > 0 ? smallest.y / std::abs(scale.y) : smallest.y};
    return Rect::around(box.centre(), glm::max(size, onScreen));
}

}  // namespace ovandrel
