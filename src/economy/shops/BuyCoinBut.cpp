#include "economy/shops/BuyCoinBut.h"

#include "economy/shops/BuyCoinTab.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void BuyCoinBut::released() {
    WidgetSound::play(kClick);
    if (BuyCoinTab* tab = BuyCoinTab::instance()) tab->setGemCost(gemCost);
}

}  // namespace ovandrel
