/*
 * A tap plays the click and leaves `on` unchanged.
 */
#include "widgets/CloudButton.h"

#include "widgets/WidgetSound.h"

namespace ovandrel {

void CloudButton::released() {
    WidgetSound::play(kClick);
}

}  // namespace ovandrel
