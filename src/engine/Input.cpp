/*
 * Gathers events in one list and hands them out from another, so that listeners can push while
 * `dispatch` is still looping. `lastPushed_` follows events as they are queued, while the finger's
 * public state changes only as they are handed out.
 */
#include "engine/Input.h"

#include "engine/Component.h"
#include "engine/Engine.h"

namespace ovandrel {

void Input::push(InputEvent event) {
    if (event.kind == InputEvent::Kind::press || event.kind == InputEvent::Kind::move ||
        event.kind == InputEvent::Kind::release) {
        lastPushed_ = event.position;
    }
    // Only a move directly behind another is merged, so a press or release between them keeps its
    // place. Deltas of (1, 0) and (2, 0) become one move of (3, 0) at the later position.
    if (event.kind == InputEvent::Kind::move && !queued_.empty() && queued_.back().kind == InputEvent::Kind::move) {
        // Moves between two frames make one step.
        queued_.back().position = event.position;
        queued_.back().delta += event.delta;
        return;
    }
    queued_.push_back(std::move(event));
}

void Input::press(Vec2 position) {
    push({.kind = InputEvent::Kind::press, .position = position});
}

void Input::move(Vec2 position) {
    // The delta is worked out before `push` overwrites `lastPushed_` with the new position.
    push({.kind = InputEvent::Kind::move, .position = position, .delta = position - lastPushed_});
}

void Input::release(Vec2 position) {
    push({.kind = InputEvent::Kind::release, .position = position});
}

void Input::track(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::press: fingerDown_ = true; break;
        case InputEvent::Kind::release: fingerDown_ = false; break;
        default: break;
    }
    if (event.kind == InputEvent::Kind::press || event.kind == InputEvent::Kind::move ||
        event.kind == InputEvent::Kind::release) {
        fingerPosition_ = event.position;
    }
}

void Input::dispatch() {
    // Listeners may push more, which wait for the next frame.
    handing_.swap(queued_);
    for (const InputEvent& event : handing_) {
        // Comes before the listeners, so that `fingerDown()` and `fingerPosition()` already agree
        // with the event they are given.
        track(event);
        if (event.kind == InputEvent::Kind::focus) Engine::instance().tellAll(&Component::onApplicationFocus, event.on);
        if (event.kind == InputEvent::Kind::pause) Engine::instance().tellAll(&Component::onApplicationPause, event.on);
        events.emit(event);
    }
    handing_.clear();
}

}  // namespace ovandrel
