#pragma once

#include "widgets/PressTint.h"

namespace ovandrel {

/// One amount of gems in the exchange tab: a tap selects it.
class BuyCoinBut : public PressTint {
public:
    int gemCost = 0;

protected:
    void released() override;
};

}  // namespace ovandrel
