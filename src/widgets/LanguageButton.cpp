#include "widgets/LanguageButton.h"

#include "ui/UiSound.h"
#include "widgets/SettingsChoices.h"

namespace ovandrel {

void LanguageButton::released() {
    UiSound::play(kClick);
    if (SettingsChoices* panel = SettingsChoices::above(*this)) panel->chooseLanguage(lang);
}

}  // namespace ovandrel
