/*
 * Hands the builder function of each shared widget, uncalled, to the Templates registry under its
 * path constant, so that code needing a widget can name it without including its builder.
 */
#include "scenes/WidgetTemplates.h"

#include "engine/Templates.h"
#include "scenes/ConfirmationTemplate.h"
#include "scenes/DialogTemplate.h"
#include "scenes/LoadingTemplate.h"
#include "scenes/TextEffectTemplate.h"

namespace ovandrel {

void WidgetTemplates::add() {
    Templates::add(kLoading, LoadingTemplate::build);
    Templates::add(kFloatingText, TextEffectTemplate::buildFloatingText);
    Templates::add(kTextEffect, TextEffectTemplate::build);
    Templates::add(kDialog, DialogTemplate::build);
    Templates::add(kConfirmation, ConfirmationTemplate::build);
}

}  // namespace ovandrel
