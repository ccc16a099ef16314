#pragma once

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ovandrel {

/// Leaves the panel that holds the button for another one.
class ButtonSwitchPanel : public Component {
public:
    void setTarget(GameObject& panel) { targetPanel = panel; }
    void onPress(bool pressed) override;

private:
    Handle<GameObject> targetPanel;
};

}  // namespace ovandrel
