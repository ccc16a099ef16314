#pragma once

#include "engine/Component.h"

namespace ovandrel {

/// Runs a tutorial stage when its button is tapped at the stage it waits for, once: it then leaves the button.
class TutorialButton : public Component {
public:
    /// The stage at which the button works, and the stage that it runs.
    int tutorialStage = 0;
    int triggerEvent = 0;

    void onPress(bool pressed) override;
};

}  // namespace ovandrel
