/*
 * Passes the tapped amount of gems to the exchange tab, if there is one.
 */
#include "economy/shops/BuyCoinBut.h"

#include "economy/shops/BuyCoinTab.h"

namespace ovandrel {

void BuyCoinBut::chosen() {
    if (BuyCoinTab* tab = BuyCoinTab::instance()) tab->setGemCost(gemCost);
}

}  // namespace ovandrel
