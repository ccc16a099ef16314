/*
 * On release, clicks and passes its language code to the settings panel above, if there is one.
 */
#include "widgets/LanguageButton.h"

#include "widgets/SettingsChoices.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void LanguageButton::released() {
    WidgetSound::play(kClick);
    if (SettingsChoices* panel = SettingsChoices::above(*this)) panel->chooseLanguage(lang);
}

}  // namespace ovandrel
