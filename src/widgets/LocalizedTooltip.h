#pragma once

#include <string>

#include "engine/Component.h"

namespace ovandrel {

/// Explains what it sits on with the interface's tooltip, in the player's language, when pressed.
class LocalizedTooltip : public Component {
public:
    /// The text key.
    std::string text;

    void onPress(bool pressed) override;
};

}  // namespace ovandrel
