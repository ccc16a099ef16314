/*
 * Spreads the active children evenly along x, and does so again in lateUpdate() when the set of
 * active children differs from the one last placed.
 */
#include "ui/RowLayout.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace ovandrel {
namespace {

std::vector<Transform*> shownChildren(const Transform& row) {
    std::vector<Transform*> shown;
    for (std::size_t i = 0; i < row.childCount(); ++i) {
        Transform& child = row.child(i);
        if (child.gameObject().activeSelf()) shown.push_back(&child);
    }
    return shown;
}

// Which children show, one bit each, so that a change of members is noticed even when their number stays.
std::size_t membership(const Transform& row) {
    // Bit i stands for child i: with the first and third shown the value is 5. The loop stops at
    // the width of size_t, as a longer shift is undefined.
    std::size_t bits = 0;
    for (std::size_t i = 0; i < row.childCount() && i < sizeof(bits) * 8; ++i) {
        if (row.child(i).gameObject().activeSelf()) bits |= std::size_t{1} << i;
    }
    return bits;
}

}  // namespace

void RowLayout::arrange() {
    const std::vector<Transform*> shown = shownChildren(transform());
    // Three children 100 apart land on -100, 0 and 100; two land on -50 and 50.
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Vec3 at = shown[i]->localPosition();
        at.x = (static_cast<float>(i) - middle) * spacing;
        shown[i]->setLocalPosition(at);
    }
    arranged_ = membership(transform());
}

void RowLayout::onEnable() {
    arrange();
}

void RowLayout::lateUpdate() {
    // A new spacing changes no bit, so it needs a call of arrange() to show.
    if (membership(transform()) != arranged_) arrange();
}

}  // namespace ovandrel
