#pragma once

#include <string>

#include "base/Color.h"
#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/MBehaviour.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class UiSprite;

/// A button that runs its list of handlers when tapped. A finger that drags off it does nothing.
class ButtonGeneric : public MBehaviour {
public:
    /// Played before the handlers; empty for none.
    std::string sound = PressTint::kClick;
    Signal<> onClick;

    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;

protected:
    void start() override;

private:
    UiSprite* sprite();

    Handle<UiSprite> mySprite;
    bool isDragged = false;
    Color origColor = kWhite;
    Color greyColor = kGrey;
    bool hasSound = false;
    bool started_ = false;
};

}  // namespace ovandrel
