#pragma once

#include <string>

#include "widgets/PressTint.h"

namespace ovandrel {

class SettingsChoices;

/// Chooses whether sheep show their name tags, on the settings panel that holds the button.
class NametagOptionButt : public PressTint {
public:
    /// 0 hides the name tags, 1 shows them.
    int on = 1;

protected:
    void released() override;
};

/// Chooses the language of the game, on the settings panel that holds the button.
class LanguageButton : public PressTint {
public:
    /// "en", "jp" or "zh-tw".
    std::string lang = "en";

protected:
    void released() override;
};

/// The cloud-save button of the settings panel: it answers a tap, and the panel does the rest.
class CloudButton : public PressTint {
public:
    bool on = true;

protected:
    void released() override;
};

/// The settings panel above `object`, if there is one.
SettingsChoices* settingsPanelOf(const Component& button);

}  // namespace ovandrel
