#include "ui/Tooltip.h"

#include <glm/common.hpp>

#include <algorithm>
#include <vector>

#include "base/Reversed.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "ui/Label.h"
#include "ui/UiRoot.h"
#include "ui/input/TouchRouter.h"

namespace ovandrel {
namespace {

// Newest last. Handles of destroyed tooltips read empty and are dropped as they are met.
std::vector<Handle<Tooltip>>& tooltips() {
    static std::vector<Handle<Tooltip>> made;
    return made;
}

}  // namespace

void Tooltip::awake() {
    tooltips().emplace_back(*this);
    gameObject().setActive(false);
}

void Tooltip::onDestroy() {
    auto& made = tooltips();
    made.erase(std::remove_if(made.begin(), made.end(),
                              [this](const Handle<Tooltip>& each) { return !each || each.get() == this; }),
               made.end());
}

// Two panels may each carry a tooltip of their own: the newest whose place is shown is the one.
Tooltip* Tooltip::current() {
    const auto& made = tooltips();
    for (const auto& each : Reversed(made)) {
        Tooltip* tooltip = each.get();
        if (!tooltip) continue;
        const Transform* place = tooltip->transform().parent();
        if (!place || place->gameObject().activeInHierarchy()) return tooltip;
    }
    return nullptr;
}

void Tooltip::setParts(Widget& background, Label& label) {
    background_ = background;
    label_ = label;
}

void Tooltip::show(std::string_view text) {
    Tooltip* tooltip = current();
    if (!tooltip || !tooltip->label_) return;
    tooltip->label_->setText(std::string(text));
    tooltip->gameObject().setActive(true);
    tooltip->place();
}

void Tooltip::hide() {
    if (Tooltip* tooltip = current()) tooltip->gameObject().setActive(false);
}

bool Tooltip::showing() {
    Tooltip* tooltip = current();
    return tooltip && tooltip->gameObject().activeInHierarchy();
}

std::string Tooltip::shownText() {
    return showing() && current()->label_ ? current()->label_->plainText() : std::string();
}

void Tooltip::place() {
    Label& label = *label_;
    const Vec2 textSize = label.size();
    const Vec2 size = textSize + Vec2(2 * kPadding);
    if (background_) background_->setSize(size);
    const Vec2 half = Screen::size() / 2.0f - size / 2.0f;
    const UiRoot* root = UiRoot::of(gameObject());
    if (!root) return;
    const Vec2 finger = root->screenToInterface(TouchRouter::shared().touchPosition());
    Vec2 centre{finger.x, finger.y + kAboveFinger + size.y / 2};
    if (centre.y > half.y) centre.y = finger.y - kAboveFinger - size.y / 2;  // no room above: below the finger
    centre = glm::clamp(centre, -half, half);
    // The point is in interface units; the tooltip's parent may sit anywhere beneath the root.
    const Transform* parent = transform().parent();
    const Vec2 local = parent ? UiRoot::toInterface(parent->gameObject()).inverse()(centre) : centre;
    transform().setLocalPosition(Vec3(local, transform().localPosition().z));
}

}  // namespace ovandrel
