/*
 * `Add` queues a line and starts `dialogLoop` unless the window is already active. The loop flies
 * the speaker in, then for each line runs its callback, places the window, types the text and
 * waits for a press; when the queue is empty it flies out, calls the listeners and hides the
 * window. `update` turns touches into the `pressed` flag, which the typing reads to speed up and
 * the loop clears to turn the page.
 */
#include "widgets/DialogWindow.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/Label.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"
#include "ui/input/TouchRouter.h"
#include "ui/text/Utf8.h"

namespace ovandrel {

void DialogWindow::setParts(const Parts& parts) {
    window = parts.window;
    windowSprite = parts.windowSprite;
    dialogLabel = parts.dialogLabel;
    dialogArrow = parts.dialogArrow;
    dialogStop = parts.dialogStop;
    speakerSprite = parts.speakerSprite;
    speakerStartPos = parts.speakerStartPos;
    speakerEndPos = parts.speakerEndPos;
    // The scene's position of the box is its bottom place; `placed` flips the sign of y for the
    // top, so y = -300 becomes 300.
    boxAt_ = parts.windowSprite.transform().localPosition();
    parts.window.setActive(false);
}

void DialogWindow::keepInView(const Widget* control) {
    if (DialogWindow* dialogs = instance()) dialogs->inView_ = control;
}

// Tries the bottom, measures the boxes there, then tries the top; a control covered in both places
// leaves the window at the bottom. The speaker is measured at its end position, so a fly-in must
// set its start position after this.
void DialogWindow::place() {
    const auto boxOf = [](const Widget* widget) {
        return widget ? UiRoot::toInterface(widget->gameObject())(widget->localRect()) : Rect{};
    };
    const auto show = [this](bool top) {
        atTop_ = top;
        if (windowSprite) windowSprite->transform().setLocalPosition(placed(boxAt_));
        if (speakerSprite) speakerSprite->transform().setLocalPosition(placed(speakerEndPos));
    };
    show(false);
    const Widget* control = inView_.get();
    if (!control || !control->gameObject().activeInHierarchy()) return;
    const Rect target = boxOf(control);
    const auto hides = [&] {
        const Widget* speaker = speakerSprite ? speakerSprite->getComponent<Widget>() : nullptr;
        return boxOf(windowSprite.get()).overlaps(target) || boxOf(speaker).overlaps(target);
    };
    if (!hides()) return;
    show(true);
    if (hides()) show(false);
}

void DialogWindow::awake() {
    _instance = *this;
    engine().input().events.connect(bound(&DialogWindow::onInput));
}

void DialogWindow::onInput(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::press) wentDown = true;
}

void DialogWindow::onDestroy() {
    if (_instance.get() == this) _instance = {};
}

bool DialogWindow::running() const {
    const GameObject* shown = window.get();
    return shown && shown->activeSelf();
}

void DialogWindow::Add(Dialog dialog) {
    DialogWindow* dialogs = instance();
    if (!dialogs) return;
    dialogs->_dialogs.push_back(std::move(dialog));
    if (!dialogs->running()) dialogs->startRoutine(dialogs->dialogLoop());
}

void DialogWindow::AddListener(GenericCallback<bool> callback) {
    if (DialogWindow* dialogs = instance()) dialogs->cb.push_back(std::move(callback));
}

void DialogWindow::RemoveListener(const GenericCallback<bool>& callback) {
    DialogWindow* dialogs = instance();
    if (!dialogs) return;
    auto& listeners = dialogs->cb;
    // Searches from the back: with A, B, A registered, removing A leaves A, B.
    const auto found =
        std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& each) { return each.sameAs(callback); });
    if (found != listeners.rend()) listeners.erase(std::prev(found.base()));
}

void DialogWindow::update() {
    // A press is the start of a touch anywhere; one lifted before it was used is dropped.
    const bool down = TouchRouter::shared().touchCount() > 0;
    const bool began = std::exchange(wentDown, false);
    if (!touching && (down || began)) {
        pressed = true;
        // A tap that came and went within one frame sets `pressed` but not `touching`, so the
        // branch below does not drop it and it waits to be used.
        touching = down;
    } else if (touching && !down) {
        pressed = touching = false;
    }
}

void DialogWindow::markers(bool arrow, bool stop) {
    if (dialogArrow) dialogArrow->setActive(arrow);
    if (dialogStop) dialogStop->setActive(stop);
}

Routine DialogWindow::flySpeaker(Vec3 from, Vec3 to) {
    float timer = 0;
    while (timer < 1) {
        timer += time().delta() * speakerFlyinSpeed;
        if (speakerSprite) speakerSprite->transform().setLocalPosition(lerp(from, to, timer));
        co_await nextFrame();
    }
}

Routine DialogWindow::windowFadeOut(float speed) {
    float timer = 0;
    while (timer < 1) {
        timer += time().delta() * speed;
        if (windowSprite) windowSprite->setAlpha(1 - clamp01(timer));
        co_await nextFrame();
    }
}

Routine DialogWindow::typeLine() {
    const std::u32string text = utf8text::decode(_dialogs.front().content);
    std::size_t typed = 0;
    bool fast = false;
    while (typed < text.size()) {
        // Once hurried, the rest of the line stays fast.
        if (pressed) fast = true;
        // A colour tag shows in one step; a lone bracket is typed as it stands.
        if (text[typed] == U'[') {
            // For "[abc]Hi" this jumps from 0 to the bracket at 4, so the tag takes a single step.
            const std::size_t end = text.find(U']', typed);
            if (end != std::u32string::npos) typed = end;
        }
        const std::size_t next = utf8text::nextCharacterEnd(text, typed);
        if (dialogLabel) dialogLabel->setText(utf8text::encode(std::u32string_view(text).substr(0, next)));
        typed = next;
        float timer = 0;
        // At 60 frames a second the slow speed adds a third a frame, about three frames a
        // character. Each character takes at least one frame, so the fast speed cannot exceed one
        // per frame.
        do {
            timer += time().delta() * (fast ? kFastTypingSpeed : kTypingSpeed);
            co_await nextFrame();
        } while (timer < 1);
    }
}

Routine DialogWindow::dialogLoop() {
    if (windowSprite) windowSprite->setAlpha(1);
    if (dialogLabel) dialogLabel->setText("");
    markers(false, false);
    place();
    if (speakerSprite) speakerSprite->transform().setLocalPosition(placed(speakerStartPos));
    if (window) window->setActive(true);
    co_await flySpeaker(placed(speakerStartPos), placed(speakerEndPos));

    while (!_dialogs.empty()) {
        if (dialogLabel) dialogLabel->setText("");
        markers(false, false);
        // The callback may add lines, which moves the queue.
        const GenericCallback<bool> callback = _dialogs.front().callback;
        if (callback) callback(true);
        // Comes after the callback, which may have named another control to keep in view.
        place();
        co_await typeLine();
        markers(_dialogs.size() > 1, _dialogs.size() == 1);
        // The press that hurried the typing does not also turn the page.
        pressed = false;
        do {
            co_await nextFrame();
        } while (!pressed);
        pressed = false;
        // Removed only once read, so the front is the line on show and a size of 1 means the last.
        _dialogs.erase(_dialogs.begin());
    }

    // Fades beside the flight: about 0.3 s against 0.4 s at the default speed, so the box is clear
    // before it is hidden.
    startRoutine(windowFadeOut(kFadeOutSpeed));
    co_await flySpeaker(placed(speakerEndPos), placed(speakerStartPos));
    // A copy, as a listener may add or remove listeners. They run before the window is hidden, so
    // a line they add only queues; otherwise `Add` would start a second loop beside the one below.
    const std::vector<GenericCallback<bool>> listeners = cb;
    for (const auto& listener : listeners) listener(true);
    if (window) window->setActive(false);
    // Lines added during the fly-out, or by a listener, get a run of their own.
    if (!_dialogs.empty()) startRoutine(dialogLoop());
}

}  // namespace ovandrel
