/*
 * All buttons share one static handle to the open panel, which both a tap and a direct call close
 * before opening another.
 */
#include "widgets/OpenPanelButton.h"

#include "widgets/ButtonRadioSwitchPanel.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void OpenPanelButton::setTarget(GameObject* panel, ButtonRadioSwitchPanel* tab) {
    targetPanel = panel ? Handle<GameObject>(*panel) : Handle<GameObject>();
    targetTab = tab ? Handle<ButtonRadioSwitchPanel>(*tab) : Handle<ButtonRadioSwitchPanel>();
}

void OpenPanelButton::Open(GameObject* target) {
    if (GameObject* open = _activePanel.get()) open->setActive(false);
    _activePanel = target ? Handle<GameObject>(*target) : Handle<GameObject>();
    if (target) target->setActive(true);
}

void OpenPanelButton::released() {
    // Closing comes first: if the target is the panel already open, it is hidden and then shown
    // again.
    if (GameObject* open = _activePanel.get()) open->setActive(false);
    if (GameObject* panel = targetPanel.get()) {
        _activePanel = *panel;
        panel->setActive(true);
        // The tab is pressed only once its panel is active, and listeners hear of the opening
        // after that.
        if (ButtonRadioSwitchPanel* tab = targetTab.get()) tab->onPress(true);
        opened.emit();
    }
    WidgetSound::play(kClick);
}

}  // namespace ovandrel
