#include "widgets/NametagOptionButt.h"

#include "ui/UiSound.h"
#include "widgets/SettingsChoices.h"

namespace ovandrel {

void NametagOptionButt::released() {
    UiSound::play(kClick);
    if (SettingsChoices* panel = SettingsChoices::above(*this)) panel->setNametag(on);
}

}  // namespace ovandrel
