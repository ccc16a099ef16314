/*
 * Matches an offer against the tab's selection and passes a tap on to the tab.
 */
#include "economy/shops/BuyItemBut.h"

#include "economy/shops/BuyItemTab.h"

namespace ovandrel {

// With an empty itemID the farm item decides; with "POT01" the item is ignored.
bool BuyItemBut::offers(FarmItem chosenItem, const std::string& chosenID) const {
    return itemID == chosenID && (!itemID.empty() || item == chosenItem);
}

void BuyItemBut::chosen() {
    if (BuyItemTab* tab = BuyItemTab::instance()) tab->choose(item, itemID);
}

}  // namespace ovandrel
