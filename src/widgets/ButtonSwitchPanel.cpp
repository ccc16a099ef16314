/*
 * On release hides the button's parent first and then shows the target, so a target that is the
 * parent ends up shown.
 */
#include "widgets/ButtonSwitchPanel.h"

#include "engine/GameObject.h"
#include "widgets/PressTint.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void ButtonSwitchPanel::onPress(bool pressed) {
    if (pressed) return;
    if (Transform* parent = transform().parent()) parent->gameObject().setActive(false);
    if (targetPanel) targetPanel->setActive(true);
    WidgetSound::play(PressTint::kClick);
}

}  // namespace ovandrel
