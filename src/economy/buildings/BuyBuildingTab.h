#pragma once

#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "state/ItemCost.h"

namespace ovandrel {

class BuyBuildingButt;
class GameObject;
class Label;
class UiSprite;

/// The building catalogue's tab: the price, construction time and description of the chosen building type, and the
/// offer to build it on the plot opened last. The chosen type stays chosen when the catalogue closes.
class BuyBuildingTab : public Component {
public:
    static BuyBuildingTab* instance() { return _instance.get(); }

    Handle<Label> priceLabel;
    Handle<Label> timeLabel;
    Handle<Label> itemDescription;
    Handle<Label> itemName;
    /// The currency pictures beside the price; the one of the price shows.
    Handle<GameObject> coinIcon;
    Handle<GameObject> gemIcon;
    /// The chosen type's picture.
    Handle<UiSprite> itemPicture;
    std::vector<Handle<BuyBuildingButt>> buttons;

    /// The chosen building type ("BD02" ...); empty while none is chosen.
    std::string chosenItem;
    int BrIDX = 0;
    ItemCost cost{InGameCurrency::coin, 0};

    /// Fills the tab for `chosenItem`.
    void Refresh();
    /// The first row that builds `type` at rank 1; row 0 when there is none.
    static int GetBrIDX(const std::string& type);
    /// The buy button: refuses what cannot be built, else asks to confirm.
    void confirmBuy();
    void OnDialogue(bool answer);
    void PayCost();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    static inline Handle<BuyBuildingTab> _instance;
};

}  // namespace ovandrel
