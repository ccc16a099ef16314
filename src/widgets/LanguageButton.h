#pragma once

#include <string>

#include "widgets/PressTint.h"

namespace ovandrel {

/// Chooses the language of the game, on the settings panel that holds the button.
class LanguageButton : public PressTint {
public:
    /// "en", "jp" or "zh-tw".
    std::string lang = "en";

protected:
    void released() override;
};

}  // namespace ovandrel
