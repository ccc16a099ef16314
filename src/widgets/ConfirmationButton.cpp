/*
 * Plays the click, then answers the open question, if there is one, with `confirm`.
 */
#include "widgets/ConfirmationButton.h"

#include "widgets/ConfirmationWindow.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void ConfirmationButton::released() {
    WidgetSound::play(kClick);
    ConfirmationWindow::Confirm(confirm);
}

}  // namespace ovandrel
