#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "server/ProfileCallback.h"
#include "state/ItemCost.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class GameObject;
class Label;
class Sheep;

/// The lamb offers of the shop, by their prices.
enum class BuySheepEnum { coin400 = 0, coin5k = 1, gem = 2 };

/// One lamb offer of the shop. A tap checks the ranch's room and the price, asks, and has the server draw a lamb;
/// the lamb then walks onto the farm and is shown in the inspection panel. An offer with a ticket of its kind spends
/// the ticket in place of the price.
class BuySheepButton : public PressTint {
public:
    static constexpr int kDrawVersion = 2;
    static constexpr int kCheapPrice = 400;
    /// The offer still called `coin5k` costs this much.
    static constexpr int kDearPrice = 1200;
    static constexpr int kGemPrice = 100;

    BuySheepEnum type = BuySheepEnum::coin400;
    Handle<Label> myLabel;
    /// The ticket line; the 1200-coin offer has none.
    Handle<Label> couponCount;
    /// The gem offer's markers of the two pools that its pot and tree pairs open.
    std::array<Handle<GameObject>, 2> extra;

    /// Whether the next draw spends a ticket.
    bool useTicket() const { return useTicket_; }
    /// Follows the ticket balance: the caption, the ticket line and whether a ticket is spent.
    void checkTicket();

    void OnDialogue(bool yes);
    void onPetDrawn(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

    /// What a draw of this offer costs now, as it is sent and paid.
    ItemCost price() const;
    /// The pool of the gem offer opened by the active pot and tree; 1 for every other case.
    int pool() const;
    /// The draw's extra ids: 11, and the farm character's.
    static std::vector<int> extraIds();

protected:
    void onEnable() override;
    void released() override;

private:
    bool useTicket_ = false;
    /// The price of the draw on its way, paid when it succeeds.
    std::optional<ItemCost> sent_;
};

}  // namespace ovandrel
