/*
 * Plays the click on release and stays silent on the press.
 */
#include "widgets/ButtonSound.h"

#include "widgets/PressTint.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void ButtonSound::onPress(bool pressed) {
    if (!pressed) WidgetSound::play(PressTint::kClick);
}

}  // namespace ovandrel
