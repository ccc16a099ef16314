#include "economy/shops/BuyItemBut.h"

#include "economy/shops/BuyItemTab.h"
#include "ui/Button.h"
#include "ui/UiSprite.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

bool BuyItemBut::offers(FarmItem chosen, const std::string& chosenID) const {
    return itemID == chosenID && (!itemID.empty() || item == chosen);
}

void BuyItemBut::markSelected(bool selected) {
    if (UiSprite* face = card.get()) face->setSpriteName(selected ? selectedSprite : idleSprite);
}

void BuyItemBut::onPress(bool pressed) {
    if (pressed) travel_ = 0;
    PressTint::onPress(pressed);
}

void BuyItemBut::onDrag(Vec2 step) {
    travel_ += magnitude(step);
}

void BuyItemBut::released() {
    if (travel_ > Button::kTapSlop) return;
    WidgetSound::play(kClick);
    if (BuyItemTab* tab = BuyItemTab::instance()) tab->choose(item, itemID);
}

}  // namespace ovandrel
