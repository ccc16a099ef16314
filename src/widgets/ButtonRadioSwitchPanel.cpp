/*
 * Selecting a tab first switches its siblings off, then sets its own picture and shows its page. A
 * plain tab turns its page object on and off itself; a controller tab only hands over `ctrlrIdx`,
 * and its `switchOff` changes just the picture.
 */
#include "widgets/ButtonRadioSwitchPanel.h"

#include "engine/GameObject.h"
#include "ui/UiSprite.h"
#include "widgets/IRadioSwitch.h"
#include "widgets/PressTint.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void ButtonRadioSwitchPanel::setParts(UiSprite& sprite, GameObject& tab) {
    mySprite = sprite;
    myTab = tab;
}

void ButtonRadioSwitchPanel::setSiblings(const std::vector<ButtonRadioSwitchPanel*>& others) {
    siblings.clear();
    for (ButtonRadioSwitchPanel* each : others) siblings.emplace_back(*each);
}

void ButtonRadioSwitchPanel::start() {
    controller();
}

// Looks again on each call until a controller is found, then keeps the pointer.
IRadioSwitch* ButtonRadioSwitchPanel::controller() {
    if (!myController && type == RadioSwitchType::Controller && myTab) {
        myController = myTab->getComponent<IRadioSwitch>();
    }
    return myController;
}

void ButtonRadioSwitchPanel::onPress(bool pressed) {
    if (!pressed) return;
    WidgetSound::play(PressTint::kClick);
    switchOn();
}

void ButtonRadioSwitchPanel::switchOn() {
    // Siblings go off first, so a page shared by two tabs ends up shown.
    for (const auto& sibling : siblings) {
        if (sibling) sibling->switchOff();
    }
    if (mySprite) mySprite->setSpriteName(activeSprite);
    if (type == RadioSwitchType::Controller) {
        if (IRadioSwitch* pages = controller()) pages->SetPanel(ctrlrIdx);
    } else if (myTab) {
        myTab->setActive(true);
    }
}

void ButtonRadioSwitchPanel::switchOff() {
    if (mySprite) mySprite->setSpriteName(inactiveSprite);
    if (type == RadioSwitchType::SetActive && myTab) myTab->setActive(false);
}

}  // namespace ovandrel
