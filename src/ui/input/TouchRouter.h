#pragma once

#include <string_view>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/GameObject.h"

union SDL_Event;

namespace ovandrel {

class ScrollView;
class TextInput;

/// Takes the finger (the left mouse button), the wheel and the keyboard, and hands them to the interface. A press
/// goes to the topmost object with a touch area under the finger, or, when there is none, to the fall-through
/// receiver; that object then gets every move of the finger and the release, wherever the finger goes. A scrolled
/// list above the pressed object moves with the finger too.
class TouchRouter {
public:
    static TouchRouter& shared();

    /// The object that receives the touches that no widget takes; empty for none.
    void setFallThrough(GameObject* receiver) { fallThrough_ = receiver; }
    GameObject* fallThrough() const { return fallThrough_.get(); }

    /// Takes the events it understands; returns false for the others, so that the caller may use them.
    bool handle(const SDL_Event& event);

    // The same, by hand, in interface units; a test or a scripted player drives the game through these.
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void wheel(float notches);
    /// Moves the pointer without a press, as the mouse does: the wheel scrolls what lies under it.
    void hover(Vec2 point);

    /// Where the finger is, in screen pixels from the bottom left, y up; the last place when none is down.
    Vec2 touchPosition() const;
    Vec2 touchPoint() const { return point_; }
    int touchCount() const { return down_ ? 1 : 0; }
    /// What the current press went to; the fall-through receiver included.
    GameObject* pressed() const { return pressed_.get(); }

    // Keyboard focus: the text input that typing goes to.
    void focus(TextInput* input);
    TextInput* focused() const { return focused_.get(); }

    /// Forgets the current press without telling anyone, as when the scene that held it goes.
    void reset();

private:
    bool handleKey(const SDL_Event& event);

    Handle<GameObject> fallThrough_;
    Handle<GameObject> pressed_;
    Handle<ScrollView> scrolling_;
    Handle<TextInput> focused_;
    Vec2 point_{0};
    bool down_ = false;
};

}  // namespace ovandrel
