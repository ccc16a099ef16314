#pragma once

#include <string>

#include "base/Handle.h"
#include "base/Math.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class UiSprite;

/// One choice of a group that shows which of them is chosen: its card takes the chosen picture or the idle one.
/// It may sit in a scrolled list: a finger that dragged the list chose nothing.
class ChoiceButton : public PressTint {
public:
    Handle<UiSprite> card;
    std::string selectedSprite;
    std::string idleSprite;

    void markSelected(bool selected);

    void onPress(bool pressed) override;
    void onDrag(Vec2 step) override;

protected:
    /// The finger lifted on the button without dragging.
    virtual void chosen() = 0;

private:
    void released() final;

    float travel_ = 0;
};

}  // namespace ovandrel
