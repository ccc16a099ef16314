#pragma once

#include "widgets/ChoiceButton.h"

namespace ovandrel {

/// One amount of gems in the exchange tab: a tap selects it.
class BuyCoinBut : public ChoiceButton {
public:
    int gemCost = 0;

protected:
    void chosen() override;
};

}  // namespace ovandrel
