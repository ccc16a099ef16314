#include "widgets/CloudButton.h"

#include "ui/UiSound.h"

namespace ovandrel {

void CloudButton::released() {
    UiSound::play(kClick);
}

}  // namespace ovandrel
