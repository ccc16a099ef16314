#pragma once

#include <string>

#include "state/FarmItem.h"
#include "widgets/PressTint.h"

namespace ovandrel {

/// One offer of the item tab: a tap selects it and shows its price and description.
class BuyItemBut : public PressTint {
public:
    FarmItem item = FarmItem::doll;
    /// "" for a farm item, else the decoration's id.
    std::string itemID;

protected:
    void released() override;
};

}  // namespace ovandrel
