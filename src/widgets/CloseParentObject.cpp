#include "widgets/CloseParentObject.h"

#include "engine/GameObject.h"
#include "ui/UiSound.h"

namespace ovandrel {

void CloseParentObject::released() {
    UiSound::play(kClick);
    if (Transform* parent = transform().parent()) parent->gameObject().setActive(false);
}

}  // namespace ovandrel
