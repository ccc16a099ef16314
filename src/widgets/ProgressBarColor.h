#pragma once

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/Gradient.h"

namespace ovandrel {

class ProgressBar;
class UiSprite;

/// Colours a bar by how full it is, such as a health bar that turns from red to green.
class ProgressBarColor : public Component {
public:
    Gradient gradient;

    void setSprite(UiSprite& fill) { sprite = fill; }

protected:
    void start() override;
    void update() override;

private:
    Handle<UiSprite> sprite;
    Handle<ProgressBar> mBar;
};

}  // namespace ovandrel
