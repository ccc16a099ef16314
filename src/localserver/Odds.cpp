/*
 * Draws a weighted index or a yes-or-no chance from the given random source.
 */
#include "localserver/Odds.h"

namespace ovandrel::odds {

int pick(Random& random, const Json& weights) {
    double total = 0;
    for (const Json& weight : weights.elements()) total += std::max(0.0, weight.asDouble());
    if (total <= 0) return 0;
    double roll = random.value() * total;
    int last = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double weight = std::max(0.0, weights[i].asDouble());
        if (weight <= 0) continue;
        last = int(i);
        if (roll < weight) return int(i);
        roll -= weight;
    }
    // Reached only when rounding leaves `roll` past the end; the last positive weight wins, never
    // one of zero weight.
    return last;
}

bool chance(Random& random, double probability) {
    return probability > 0 && random.value() < probability;
}

}  // namespace ovandrel::odds
