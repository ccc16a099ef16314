#include "widgets/FadeButton.h"

#include "ui/UiSound.h"
#include "widgets/FadeInOut.h"

namespace ovandrel {

void FadeButton::released() {
    UiSound::play(kClick);
    if (fadeBar) fadeBar->Toggle();
}

}  // namespace ovandrel
