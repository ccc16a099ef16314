/*
 * Shows and hides the ranch's row of feeds and keeps at most one of them blocked. Enabling the
 * object fades the row in; Hide starts the fade out together with a routine that switches the
 * object off once the fade has ended. Block goes through Unblock first, so the cross and the lost
 * touch move together from one feed to the next.
 */
#include "farm/FeedBar.h"

#include "engine/GameObject.h"
#include "ui/TouchArea.h"
#include "widgets/FadeInOut.h"

namespace ovandrel {

void FeedBar::awake() {
    instance_ = this;
}

void FeedBar::onEnable() {
    if (fade) fade->Show();
}

void FeedBar::Hide() {
    if (!gameObject().activeInHierarchy()) return;
    if (!fade) {
        gameObject().setActive(false);
        return;
    }
    fade->Hide();
    startRoutine(fadeAway());
}

Routine FeedBar::fadeAway() {
    while (fade && fade->enabled()) co_await nextFrame();
    // If the fade reports showing once the wait ends, the row was opened again meanwhile and must
    // stay active.
    if (!fade || !fade->showing()) gameObject().setActive(false);
}

void FeedBar::Block(int index) {
    Unblock();
    // A famine saved by an older or damaged game may name no feed of the row.
    if (index < 0 || index >= static_cast<int>(feeds.size()) || !feeds[static_cast<std::size_t>(index)]) return;
    blocked_ = index;
    setTouchable(index, false);
    if (GameObject* mark = cross.get()) {
        mark->transform().setParent(&feeds[static_cast<std::size_t>(index)]->transform(), false);
        mark->transform().setLocalPosition(Vec3(0));
        mark->setActive(true);
    }
}

void FeedBar::Unblock() {
    if (blocked_ != kNone) setTouchable(blocked_, true);
    blocked_ = kNone;
    if (cross) cross->setActive(false);
}

void FeedBar::setTouchable(int index, bool touchable) {
    if (GameObject* feed = feeds[static_cast<std::size_t>(index)].get()) {
        if (TouchArea* area = feed->getComponent<TouchArea>()) area->setEnabled(touchable);
    }
}

}  // namespace ovandrel
