#include "economy/shops/BuyItemBut.h"

#include "economy/shops/BuyItemTab.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void BuyItemBut::released() {
    WidgetSound::play(kClick);
    if (BuyItemTab* tab = BuyItemTab::instance()) tab->choose(item, itemID);
}

}  // namespace ovandrel
