#pragma once

#include <string>

#include "state/FarmItem.h"
#include "widgets/ChoiceButton.h"

namespace ovandrel {

/// One offer of the item tab: a tap selects it and shows its price and description.
class BuyItemBut : public ChoiceButton {
public:
    FarmItem item = FarmItem::doll;
    /// "" for a farm item, else the decoration's id.
    std::string itemID;

    bool offers(FarmItem chosenItem, const std::string& chosenID) const;

protected:
    void chosen() override;
};

}  // namespace ovandrel
