/*
 * Registers the sorting layers from back to front: food, then "s1" to "s40", then the top one.
 */
#include "farm/FarmLayers.h"

#include "engine/SortingLayers.h"

namespace ovandrel {

void FarmLayers::install() {
    SortingLayers::add(kFeed);
    for (int number = kFirstStep; number <= kLastStep; ++number) SortingLayers::add(step(number));
    SortingLayers::add(kTop);
}

int FarmLayers::topLayer() {
    install();
    return SortingLayers::id(kTop);
}

}  // namespace ovandrel
