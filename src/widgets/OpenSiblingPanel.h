#pragma once

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ovandrel {

class ButtonRadioSwitchPanel;

/// Shows a sibling page, or selects a default tab, each time its object shows.
class OpenSiblingPanel : public Component {
public:
    void setSibling(GameObject& page) { sibling = page; }
    void setDefaultButton(ButtonRadioSwitchPanel& tab);

protected:
    void onEnable() override;

private:
    Handle<GameObject> sibling;
    Handle<ButtonRadioSwitchPanel> defaultButton;
};

}  // namespace ovandrel
