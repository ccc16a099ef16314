/*
 * Supplies what drawn widgets share: a size that is never negative, alpha gathered by walking up
 * the transforms, and box corners mapped to interface space.
 */
#include "ui/Widget.h"

#include <glm/common.hpp>

#include "engine/GameObject.h"
#include "ui/Panel.h"

namespace ovandrel {

void Widget::setSize(Vec2 size) {
    size = glm::max(size, Vec2(0));
    // An equal size stops here, so resized() runs only on a real change and already sees the new
    // size.
    if (size == size_) return;
    size_ = size;
    resized();
}

float Widget::finalAlpha() const {
    float alpha = color_.a;
    for (const Transform* above = transform().parent(); above; above = above->parent()) {
        const GameObject& object = above->gameObject();
        if (const auto* widget = object.getComponent<Widget>()) alpha *= widget->alpha();
        if (const auto* panel = object.getComponent<Panel>()) alpha *= panel->alpha();
    }
    // A panel on the widget's own object counts too: alpha 0.5 with such a panel at 0.5 gives
    // 0.25.
    if (const auto* panel = gameObject().getComponent<Panel>()) alpha *= panel->alpha();
    return alpha;
}

std::array<Vec2, 4> Widget::corners(const Affine& toInterface, const Rect& box) {
    return {toInterface(box.min), toInterface(Vec2(box.max.x, box.min.y)), toInterface(box.max),
            toInterface(Vec2(box.min.x, box.max.y))};
}

}  // namespace ovandrel
