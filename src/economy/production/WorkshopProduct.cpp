/*
 * Draws a grade button as its material and, when tapped, hands the button itself to the workshop,
 * which reads the kinds and grade from it.
 */
#include "economy/production/WorkshopProduct.h"

#include <string>

#include "economy/production/Goods.h"
#include "economy/production/Workshop.h"
#include "ui/UiSprite.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void WorkshopProduct::showMaterial(int kind, int productKind) {
    // Stored before the icon check, so a button without an icon still selects the right material.
    material = kind;
    product = productKind;
    UiSprite* face = mySprite.get();
    if (!face) return;
    const std::string code = std::string(Workshop::pdtString[static_cast<std::size_t>(kind)]) +
                             Workshop::rarityString[static_cast<std::size_t>(rarity)];
    face->setSpriteName(Goods::picture(code));
}

void WorkshopProduct::released() {
    WidgetSound::play(kClick);
    if (Workshop* workshop = Workshop::instance()) workshop->SelectProduct(*this);
}

}  // namespace ovandrel
