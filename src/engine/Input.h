#pragma once

#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Signal.h"

namespace ovandrel {

/// Keys that text fields and the game act on; the others are not reported.
enum class Key { backspace, del, left, right, home, end, enter };

/// One thing that the player did. Positions are screen points (`Screen`), from the bottom left with y up.
struct InputEvent {
    enum class Kind {
        press,        // the finger went down at `position`
        move,         // the finger, still down, moved to `position`, by `delta`
        release,      // the finger was lifted at `position`
        wheel,        // a scroll by `delta`, in lines; y up
        back,         // the back key
        key,          // `key` was pressed
        text,         // `text` was typed
        composition,  // an input method is composing `text`, with the cursor at `cursor`; empty when it ends
        paste,        // `text` was pasted
        focus,        // the game gained (`on`) or lost the focus
        pause,        // the game was minimised (`on`) or came back
    };

    Kind kind = Kind::press;
    Vec2 position{0};
    Vec2 delta{0};
    Key key = Key::enter;
    std::string text;
    int cursor = 0;
    bool on = false;
};

/// The player's input, gathered between frames and handed out at the start of the next one, in order. The finger is
/// the left mouse button, or a touch.
class Input {
public:
    void push(InputEvent event);

    /// Hands out what was gathered to `events`, and tells every shown component of focus and pause changes.
    void dispatch();

    Signal<const InputEvent&> events;

    bool fingerDown() const { return fingerDown_; }
    /// Fingers on the screen: the mouse gives at most one.
    int touchCount() const { return fingerDown_ ? 1 : 0; }
    Vec2 fingerPosition() const { return fingerPosition_; }

    // Shorthands for tests and scripted play.
    void press(Vec2 position);
    void move(Vec2 position);
    void release(Vec2 position);

private:
    void track(const InputEvent& event);

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> handing_;
    bool fingerDown_ = false;
    Vec2 fingerPosition_{0};
    // Where the finger was last reported, for the steps of scripted moves.
    Vec2 lastPushed_{0};
};

}  // namespace ovandrel
