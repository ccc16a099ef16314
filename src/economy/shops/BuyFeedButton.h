#pragma once

#include <string>

#include "server/ProfileCallback.h"
#include "state/ItemCost.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class Feed;

/// One kind of feed in the feed shop. A bought portion drops at once on the part of the farm that the camera
/// shows, and the spending is reported to the server without waiting for its answer.
class BuyFeedButton : public PressTint {
public:
    /// The feed's key in the feed table, and the name of its template ("Feed/" + id).
    std::string feedID;

    const ItemCost& cost() const { return myCost; }

    void OnDialogue(bool yes);
    /// The server's answer to the spending; the farm goes on whatever it says.
    void onCoinSpent(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

protected:
    void start() override;
    void released() override;

private:
    ItemCost myCost{InGameCurrency::coin, 0};
};

}  // namespace ovandrel
