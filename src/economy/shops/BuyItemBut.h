#pragma once

#include <string>

#include "base/Handle.h"
#include "state/FarmItem.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class UiSprite;

/// One offer of the item tab: a tap selects it and shows its price and description. The selected offer shows its
/// card in the selected picture.
class BuyItemBut : public PressTint {
public:
    FarmItem item = FarmItem::doll;
    /// "" for a farm item, else the decoration's id.
    std::string itemID;
    Handle<UiSprite> card;
    std::string selectedSprite;
    std::string idleSprite;

    bool offers(FarmItem chosen, const std::string& chosenID) const;
    void markSelected(bool selected);

protected:
    void released() override;
};

}  // namespace ovandrel
