/*
 * Plays the click, then hides the button's parent; without a parent only the click remains.
 */
#include "widgets/CloseParentObject.h"

#include "engine/GameObject.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void CloseParentObject::released() {
    WidgetSound::play(kClick);
    if (Transform* parent = transform().parent()) parent->gameObject().setActive(false);
}

}  // namespace ovandrel
