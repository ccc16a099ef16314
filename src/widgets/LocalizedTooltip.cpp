/*
 * Looks the key up at the moment of the press, so the tooltip follows the current language.
 */
#include "widgets/LocalizedTooltip.h"

#include "state/Language.h"
#include "ui/Tooltip.h"

namespace ovandrel {

void LocalizedTooltip::onPress(bool pressed) {
    if (pressed) Tooltip::show(TextLocalization::Language::text(text));
}

}  // namespace ovandrel
