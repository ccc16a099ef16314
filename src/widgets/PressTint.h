#pragma once

#include "base/Color.h"
#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class UiSprite;

/// The feel of the game's small buttons: the sprite on the object turns grey while a finger is on it and takes its
/// own colour again when the finger lifts, and then the button acts. The object needs a touch area.
class PressTint : public Component {
public:
    /// The sound of every tap.
    static constexpr const char* kClick = "Click";

    void onPress(bool pressed) override;
    /// The sprite that takes the tint; by default the sprite on the object.
    void setTarget(UiSprite& target);

protected:
    /// The finger lifted after pressing this button.
    virtual void released() = 0;
    /// The finger went down on it.
    virtual void pressed() {}

    UiSprite* sprite() const;

private:
    Handle<UiSprite> target_;
    Color rest_ = kWhite;
    bool down_ = false;
};

}  // namespace ovandrel
