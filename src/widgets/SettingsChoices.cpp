/*
 * Looks for the choices from the button's parent object on; a button without a parent gets null.
 */
#include "widgets/SettingsChoices.h"

#include "engine/GameObject.h"

namespace ovandrel {

SettingsChoices* SettingsChoices::above(const Component& button) {
    Transform* parent = button.transform().parent();
    return parent ? parent->gameObject().getComponentInParent<SettingsChoices>() : nullptr;
}

}  // namespace ovandrel
