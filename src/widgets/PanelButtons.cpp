/*
 * Small components that react to presses or to their object being shown. The press handlers act on
 * the release, not on the touch. The enable handlers pick a default by faking a tap, switching on
 * a tab or activating a panel.
 */
#include "widgets/PanelButtons.h"

#include "engine/GameObject.h"
#include "ui/UiSound.h"
#include "ui/UiSprite.h"
#include "widgets/ButtonRadioSwitchPanel.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {

UiSprite* ButtonGeneric::sprite() {
    // A press may arrive before the engine calls `start`, so the setup runs on first need;
    // `started_` keeps it from running twice.
    if (!started_) start();
    return mySprite.get();
}

void ButtonGeneric::start() {
    if (started_) return;
    started_ = true;
    if (UiSprite* found = gameObject().getComponent<UiSprite>()) {
        mySprite = *found;
        origColor = found->color();
    }
    // Halves each channel of the resting colour, so 0.8 becomes 0.4, and makes the result opaque.
    greyColor = {origColor.r * 0.5f, origColor.g * 0.5f, origColor.b * 0.5f, 1};
    hasSound = !sound.empty();
}

void ButtonGeneric::onPress(bool pressed) {
    UiSprite* face = sprite();
    if (pressed) {
        if (face) face->setColor(greyColor);
        isDragged = false;
        return;
    }
    // After a drag the release does nothing, as the first drag step has already restored the
    // colour. The next press clears the flag.
    if (isDragged) return;
    if (face) face->setColor(origColor);
    if (hasSound) UiSound::play(sound);
    onClick.emit();
}

void ButtonGeneric::onDrag(Vec2) {
    if (!isDragged) {
        if (UiSprite* face = sprite()) face->setColor(origColor);
    }
    isDragged = true;
}

void ButtonSound::onPress(bool pressed) {
    if (!pressed) UiSound::play(PressTint::kClick);
}

void ButtonSwitchPanel::onPress(bool pressed) {
    if (pressed) return;
    if (Transform* parent = transform().parent()) parent->gameObject().setActive(false);
    if (targetPanel) targetPanel->setActive(true);
    UiSound::play(PressTint::kClick);
}

void ButtonURL::released() {
    UiSound::play(kClick);
    WidgetServices::openURL(URL);
}

void DefaultButton::onEnable() {
    // Both halves are sent, press first, because some buttons act on release and a `PressTint`
    // ignores a release without a press.
    gameObject().send(&Component::onPress, true);
    gameObject().send(&Component::onPress, false);
}

void DefaultPanelSelect::onEnable() {
    GameObject* chosen = defaultPanel.get();
    // If the chosen panel is already active, its siblings are left as they are.
    if (!chosen || chosen->activeSelf()) return;
    Transform& own = transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        GameObject& each = own.child(i).gameObject();
        if (&each != chosen) each.setActive(false);
    }
    chosen->setActive(true);
}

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
