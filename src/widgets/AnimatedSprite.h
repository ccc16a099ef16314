#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class UiSprite;

/// Plays numbered pictures back and forth: with frames 1 to 3, 1 2 3 2 1 2 3 and so on. A picture's name is the
/// frame's number between `prefix` and `suffix` ("Art/UI/spark" 2 ".svg").
class AnimatedSprite : public Component {
public:
    int start = 1;
    int end = 1;
    /// Frames a second.
    float speed = 10;
    std::string prefix;
    std::string suffix;

    void setSprite(UiSprite& sprite) { mySprite = sprite; }
    int current() const { return current_; }

protected:
    void onEnable() override;
    void update() override;

private:
    void show();

    Handle<UiSprite> mySprite;
    int next = 1;
    int current_ = 1;
    float timer = 0;
};

}  // namespace ovandrel
