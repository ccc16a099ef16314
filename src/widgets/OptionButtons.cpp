/*
 * These buttons click on release, and two of them then pass their value to the settings panel
 * found by walking up the hierarchy. The cloud button only clicks.
 */
#include "widgets/OptionButtons.h"

#include "engine/GameObject.h"
#include "ui/UiSound.h"
#include "widgets/SettingsChoices.h"

namespace ovandrel {

SettingsChoices* settingsPanelOf(const Component& button) {
    // The search starts at the parent; a button without one has no panel.
    Transform* parent = button.transform().parent();
    return parent ? parent->gameObject().getComponentInParent<SettingsChoices>() : nullptr;
}

void NametagOptionButt::released() {
    UiSound::play(kClick);
    if (SettingsChoices* panel = settingsPanelOf(*this)) panel->setNametag(on);
}

void LanguageButton::released() {
    UiSound::play(kClick);
    if (SettingsChoices* panel = settingsPanelOf(*this)) panel->chooseLanguage(lang);
}

void CloudButton::released() {
    UiSound::play(kClick);
}

}  // namespace ovandrel
