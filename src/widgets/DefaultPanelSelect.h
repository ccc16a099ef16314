#pragma once

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ovandrel {

/// Shows one child panel by default each time its object shows, unless that panel already shows.
class DefaultPanelSelect : public Component {
public:
    void setDefault(GameObject& panel) { defaultPanel = panel; }

protected:
    void onEnable() override;

private:
    Handle<GameObject> defaultPanel;
};

}  // namespace ovandrel
