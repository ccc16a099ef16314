#include "widgets/ButtonSound.h"

#include "ui/UiSound.h"
#include "widgets/PressTint.h"

namespace ovandrel {

void ButtonSound::onPress(bool pressed) {
    if (!pressed) UiSound::play(PressTint::kClick);
}

}  // namespace ovandrel
