#pragma once

#include "engine/MBehaviour.h"

namespace ovandrel {

/// Acts as if tapped each time its object shows, so that a panel opens on its default tab.
class DefaultButton : public MBehaviour {
protected:
    void onEnable() override;
};

}  // namespace ovandrel
