#pragma once

#include <string>

namespace ovandrel {

class Component;

/// What the settings panel offers its option buttons: it remembers the choice and shows which option is chosen.
/// The panel implements it on the object that holds the buttons.
class SettingsChoices {
public:
    virtual ~SettingsChoices() = default;

    /// 0 hides the name tags, 1 shows them.
    virtual void setNametag(int on) = 0;
    virtual void chooseLanguage(const std::string& lang) = 0;

    /// The settings panel that holds `button`, if there is one.
    static SettingsChoices* above(const Component& button);
};

}  // namespace ovandrel
