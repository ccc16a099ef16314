#pragma once

namespace ovandrel {

/// The farm items that the player can own; the four foods are one plan of different lengths.
enum class FarmItem {
    doll = 0,
    vaccine = 1,
    sunny = 2,
    cleaner = 3,
    dog = 4,
    saving = 5,
    food1 = 6,
    food2 = 7,
    food3 = 8,
    food4 = 9
};

}  // namespace ovandrel
