/*
 * Plays the click and then passes `URL` on to be opened.
 */
#include "widgets/ButtonURL.h"

#include "widgets/WidgetServices.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void ButtonURL::released() {
    WidgetSound::play(kClick);
    WidgetServices::openURL(URL);
}

}  // namespace ovandrel
