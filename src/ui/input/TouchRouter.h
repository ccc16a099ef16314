#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/GameObject.h"

namespace ovandrel {

struct InputEvent;
class ScrollView;
class TextInput;
class UiRoot;

/// Hands the player's finger, wheel and keyboard to the interface. A press goes to the topmost object with a touch
/// area under the finger, or, when there is none, to the fall-through receiver; that object then gets every move of
/// the finger and the release, wherever the finger goes. A scrolled list above the pressed object moves with the
/// finger too. Positions are screen points, from the bottom left with y up.
class TouchRouter {
public:
    static TouchRouter& shared();

    /// Acts on one event of the engine's input; the interface's roots pass every event on.
    void handle(const InputEvent& event);

    /// The object that receives the touches that no widget takes; empty for none.
    void setFallThrough(GameObject* receiver) { fallThrough_ = receiver; }
    GameObject* fallThrough() const { return fallThrough_.get(); }

    // The finger and the wheel by hand, as the events do them.
    void press(Vec2 screen);
    void moveTo(Vec2 screen);
    void release();
    void wheel(float lines);
    /// Moves the pointer without a press, as the mouse does: the wheel scrolls what lies under it.
    void hover(Vec2 screen) { position_ = screen; }

    /// Where the finger is, or was last.
    Vec2 touchPosition() const { return position_; }
    /// Fingers on the screen: 0 or 1.
    int touchCount() const { return down_ ? 1 : 0; }
    /// What the current press went to, the fall-through receiver included.
    GameObject* pressed() const { return pressed_.get(); }

    /// The text input that typing goes to; it is told when it gains or loses the keyboard.
    void focus(TextInput* input);
    TextInput* focused() const { return focused_.get(); }

    /// Forgets the current press without telling anyone, as when the scene that held it goes.
    void reset();

private:
    Handle<GameObject> fallThrough_;
    Handle<GameObject> pressed_;
    Handle<ScrollView> scrolling_;
    Handle<TextInput> focused_;
    Vec2 position_{0};
    bool down_ = false;
};

}  // namespace ovandrel
