#pragma once

#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class BuyCoinBut;
class Label;

/// The exchange tab of the shop: the player picks an amount of gems and the server says how many coins they are
/// worth. Only its answer moves the balances, by the amount that was sent.
class BuyCoinTab : public Component {
public:
    static constexpr int kFirstGemCost = 10;

    static BuyCoinTab* instance() { return _instance.get(); }

    void setPriceLabel(Label& label);
    void setAmounts(const std::vector<BuyCoinBut*>& amounts);
    int gemCost() const { return gemCost_; }
    /// Selects an amount of gems and shows it.
    void setGemCost(int gems);

    /// The exchange button: asks before it sends.
    void confirmBuy();
    void OnDialogue(bool yes);
    /// Settles an exchange of `gemsSent` gems by the server's answer.
    static void OnTransactionCompleted(int gemsSent, MorVaneLogin::OptionalText error,
                                       MorVaneLogin::OptionalText message);

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline Handle<BuyCoinTab> _instance;
    void markChosen();

    Handle<Label> priceLabel;
    std::vector<Handle<BuyCoinBut>> amounts_;
    int gemCost_ = kFirstGemCost;
};

}  // namespace ovandrel
