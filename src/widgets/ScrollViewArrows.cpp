/*
 * Shows or hides two arrows by the list's scroll progress, on enable and whenever the list stops
 * moving.
 */
#include "widgets/ScrollViewArrows.h"

#include "engine/GameObject.h"
#include "ui/ScrollView.h"

namespace ovandrel {

void ScrollViewArrows::setParts(ScrollView& list, GameObject& left, GameObject& right) {
    myScrollView = list;
    leftArrow = left;
    rightArrow = right;
}

void ScrollViewArrows::onEnable() {
    // Connects only once, however often the object is enabled; without a list it tries again next
    // time.
    if (!inited && myScrollView) {
        inited = true;
        myScrollView->stoppedMoving.connect(bound(&ScrollViewArrows::refresh));
    }
    refresh();
}

void ScrollViewArrows::refresh() {
    if (!myScrollView) return;
    const float v = myScrollView->progress();
    // Each arrow hides within `kAtEnd` of its own end; in between, both show.
    if (leftArrow) leftArrow->setActive(v >= kAtEnd);
    if (rightArrow) rightArrow->setActive(v <= 1 - kAtEnd);
}

}  // namespace ovandrel
