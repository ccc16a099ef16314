/*
 * The release opens a confirmation window with the translated question, and the window's answer
 * comes back to `OnConfirm`. The page opens only on a yes.
 */
#include "widgets/PromoButton.h"

#include "state/Language.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/PressTint.h"
#include "widgets/WidgetServices.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void PromoButton::onPress(bool pressed) {
    if (pressed) return;
    WidgetSound::play(PressTint::kClick);
    ConfirmationWindow::Create(TextLocalization::Language::text(msg), bound(&PromoButton::OnConfirm));
}

void PromoButton::OnConfirm(bool result) {
    if (result) WidgetServices::openURL(url);
}

}  // namespace ovandrel
