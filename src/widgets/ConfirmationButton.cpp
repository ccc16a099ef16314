#include "widgets/ConfirmationButton.h"

#include "ui/UiSound.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {

void ConfirmationButton::released() {
    UiSound::play(kClick);
    ConfirmationWindow::Confirm(confirm);
}

}  // namespace ovandrel
