/*
 * On release, clicks and passes its 0 or 1 to the settings panel above, if there is one.
 */
#include "widgets/NametagOptionButt.h"

#include "widgets/SettingsChoices.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void NametagOptionButt::released() {
    WidgetSound::play(kClick);
    if (SettingsChoices* panel = SettingsChoices::above(*this)) panel->setNametag(on);
}

}  // namespace ovandrel
