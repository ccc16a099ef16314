#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class UiSprite;

/// The passages of the tutorial that can be read again, and the current mission's announcement.
enum class ReplayEnum { tut1 = 0, tut2 = 1, tut3 = 2, tut4 = 3, tut5 = 4, tut6 = 5, questlog = 6 };

/// A button that, once the player confirms, shows a part of the tutorial again in the speaker's window, or the
/// current mission. It only shows lines: the stage stays, nothing blinks and nothing is done. Dragging off the
/// button cancels the tap.
class ReplayButton : public Component {
public:
    ReplayEnum type = ReplayEnum::tut1;

    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;
    void OnDialog(bool confirm);

    /// Queues the lines of `passage` behind those already waiting.
    static void replay(ReplayEnum passage);

protected:
    void awake() override;

private:
    Handle<UiSprite> mySprite;
    bool ispressing = false;
};

}  // namespace ovandrel
