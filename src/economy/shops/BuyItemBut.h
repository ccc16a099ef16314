#pragma once

#include <string>

#include "base/Handle.h"
#include "base/Math.h"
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

    void onPress(bool pressed) override;
    void onDrag(Vec2 step) override;

protected:
    void released() override;

private:
    /// How far the finger went since it came down; a finger that dragged the list chose nothing.
    float travel_ = 0;
};

}  // namespace ovandrel
