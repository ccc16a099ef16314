#pragma once

#include <string>

#include "base/Handle.h"
#include "server/ProfileCallback.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class GameObject;
class Sheep;

/// The sell button of the inspection panel. After the player confirms, the server is asked to take the pet; once it
/// has, the farm books the sale (coins for an adult, half on a cursed farm, experience by the breed's stars, the day's
/// and all-time revenue, the breed's gallery count), the sold panel opens on the sheep and the sheep leaves the farm.
class SellSheepButton : public PressTint {
public:
    using OptionalText = MorVaneLogin::OptionalText;

    /// The status the server gives a sold pet.
    static constexpr int kSold = 99;

    /// The panel that opens after a sale.
    void setSoldPanel(GameObject& panel) { soldPanel = &panel; }

    /// What the sheep fetches: an adult's price from the breed table, halved on a cursed farm; nothing for any
    /// other sheep.
    static int priceOf(const Sheep& sheep);
    /// Experience a sale brings for a breed of `star` stars.
    static int experienceOf(int star);

    void OnDialogue(bool result);
    void onPetSold(OptionalText error, OptionalText message);
    void onCoinUpdate(OptionalText error, OptionalText message);
    void onGalleryUpdate(OptionalText error, OptionalText message);
    void onUpdate(OptionalText error, OptionalText message);

    /// The price of the sale in progress or the last one.
    int price() const { return price_; }

protected:
    void released() override;

private:
    /// The sheep that was confirmed for sale, as it was then.
    struct Sale {
        Handle<Sheep> sheep;
        std::string petID;
        std::string breed;
        int star = 0;
    };

    void book(const Sale& sale);

    Handle<GameObject> soldPanel;
    int price_ = 0;
    Sale sale_;
};

}  // namespace ovandrel
