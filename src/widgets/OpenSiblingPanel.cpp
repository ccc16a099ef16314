/*
 * On enable, a default tab takes precedence; the sibling page is shown only when no such tab is
 * set or it is gone.
 */
#include "widgets/OpenSiblingPanel.h"

#include "engine/GameObject.h"
#include "widgets/ButtonRadioSwitchPanel.h"

namespace ovandrel {

void OpenSiblingPanel::setDefaultButton(ButtonRadioSwitchPanel& tab) {
    defaultButton = tab;
}

void OpenSiblingPanel::onEnable() {
    if (ButtonRadioSwitchPanel* tab = defaultButton.get()) {
        tab->switchOn();
    } else if (sibling) {
        sibling->setActive(true);
    }
}

}  // namespace ovandrel
