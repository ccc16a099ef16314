#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"
#include "server/Records.h"
#include "state/FarmItem.h"
#include "state/ItemCost.h"

namespace ovandrel {

class BuyItemBut;
class Button;
class GameObject;
class Label;

/// The item tab of the shop. It sells the farm items at fixed coin prices, which the farm pays for with a spend
/// report, and the decorations and extras at the server's prices, which the server charges itself. An owned
/// decoration is put on the farm, or taken off, from the same tab at no cost. A video gives one free gem.
class BuyItemTab : public Component {
public:
    static constexpr int kItemCount = 10;
    /// Coins, by `FarmItem`.
    static constexpr std::array<int, kItemCount> prices{500, 1000, 1000, 1000, 1000, 1000, 300, 500, 1000, 2000};
    /// Description keys, by `FarmItem`.
    static constexpr std::array<const char*, kItemCount> des{"doll",   "vaccine", "sunny", "cleaner", "dog",
                                                             "saving", "food1",   "food2", "food3",   "food4"};
    static constexpr int kFreeGems = 1;

    struct Parts {
        Label& priceLabel;
        Label& itemDescription;
        Button& buyButton;
        Label& buttonLabel;
        GameObject& gemSprite;
        GameObject& coinSprite;
    };
    void setParts(const Parts& parts);
    void setOffers(const std::vector<BuyItemBut*>& offers);

    static BuyItemTab* instance() { return _instance.get(); }

    FarmItem chosenItem = FarmItem::doll;
    /// "" for a farm item, else the decoration's id.
    std::string chosenItemID = "POT01";

    /// Selects an offer and shows it.
    void choose(FarmItem item, std::string itemID);
    void Refresh();
    /// The first exchange row that sells the chosen decoration; an empty row when none does.
    MorVaneLogin::ExchangeRate GetRate() const;
    /// The buy button: puts an owned decoration on or off, or asks to buy the selection.
    void confirmBuy();
    void OnDialogue(bool yes);

    void WatchToGetFreeGem();
    /// The free-gem video paid out.
    static void OnFreeGemReceive();

    /// Hours of the food plan that a food item buys; 0 for the other items.
    static int foodHours(FarmItem item);
    /// Whether an owned decoration of this id can be put on the farm.
    static bool applicable(const std::string& itemID);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    /// A purchase as it was confirmed; its reply settles this and nothing else.
    struct Purchase {
        FarmItem item;
        std::string itemID;
        ItemCost cost;
    };
    static void OnTransactionCompleted(const Purchase& purchase, MorVaneLogin::OptionalText error);
    static void grant(FarmItem item);
    static void applyDecoration(const std::string& itemID);
    static void OnFreeGemEarned(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    static ItemCost priceOf(const MorVaneLogin::ExchangeRate& rate);

    static inline Handle<BuyItemTab> _instance;
    /// The price of the purchase being confirmed.
    static inline ItemCost cost{InGameCurrency::coin, 0};

    Handle<Label> priceLabel;
    Handle<Label> itemDescription;
    Handle<Button> buyButton;
    Handle<Label> buttonLabel;
    Handle<GameObject> gemSprite;
    Handle<GameObject> coinSprite;
    std::vector<Handle<BuyItemBut>> offers_;
};

}  // namespace ovandrel
