#pragma once

#include "base/Json.h"
#include "base/Random.h"

namespace ovandrel::odds {

/// The index drawn from an array of weights (they need not add up to 1); 0 when there is no positive weight.
int pick(Random& random, const Json& weights);
/// Whether a chance from 0 to 1 comes up.
bool chance(Random& random, double probability);

}  // namespace ovandrel::odds
