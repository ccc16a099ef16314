#include "widgets/ButtonURL.h"

#include "ui/UiSound.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {

void ButtonURL::released() {
    UiSound::play(kClick);
    WidgetServices::openURL(URL);
}

}  // namespace ovandrel
