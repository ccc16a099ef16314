/*
 * Plays the click and toggles the bar if one is set.
 */
#include "widgets/FadeButton.h"

#include "widgets/FadeInOut.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void FadeButton::released() {
    WidgetSound::play(kClick);
    if (fadeBar) fadeBar->Toggle();
}

}  // namespace ovandrel
