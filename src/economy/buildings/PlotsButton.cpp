/*
 * Asks the zone switcher to move when the button is let go.
 */
#include "economy/buildings/PlotsButton.h"

#include "farm/ZoneSwitcher.h"

namespace ovandrel {

void PlotsButton::onPress(bool pressed) {
    if (pressed) return;
    if (ZoneSwitcher* zones = ZoneSwitcher::instance()) zones->TrySwitch(true);
}

}  // namespace ovandrel
