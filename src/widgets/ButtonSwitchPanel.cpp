#include "widgets/ButtonSwitchPanel.h"

#include "engine/GameObject.h"
#include "ui/UiSound.h"
#include "widgets/PressTint.h"

namespace ovandrel {

void ButtonSwitchPanel::onPress(bool pressed) {
    if (pressed) return;
    if (Transform* parent = transform().parent()) parent->gameObject().setActive(false);
    if (targetPanel) targetPanel->setActive(true);
    UiSound::play(PressTint::kClick);
}

}  // namespace ovandrel
