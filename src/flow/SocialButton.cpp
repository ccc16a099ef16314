/*
 * Turns a released button into a click sound and, if the profile controller still exists, the
 * sharing call that its type selects.
 */
#include "flow/SocialButton.h"

#include "flow/OvanderProfile.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void SocialButton::released() {
    WidgetSound::play(kClick);
    OvanderProfile* controller = myController.get();
    if (!controller) return;
    switch (type) {
        case FbSocialType::share: controller->shareFB(); break;
        case FbSocialType::invite: controller->reqFB(); break;
        case FbSocialType::googleShare: break;
    }
}

}  // namespace ovandrel
