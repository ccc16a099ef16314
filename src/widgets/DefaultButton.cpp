/*
 * Sends press and then release, so handlers of either one run.
 */
#include "widgets/DefaultButton.h"

#include "engine/GameObject.h"

namespace ovandrel {

void DefaultButton::onEnable() {
    gameObject().send(&Component::onPress, true);
    gameObject().send(&Component::onPress, false);
}

}  // namespace ovandrel
