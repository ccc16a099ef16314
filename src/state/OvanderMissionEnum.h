#pragma once

namespace ovandrel {

/// The missions, numbered as the save stores the one in progress.
enum class OvanderMissionEnum {
    none = 0,
    coin1k = 1,
    coin2k = 2,
    coin3k = 3,
    coin4k = 4,
    coin5k = 5,
    grow5 = 6,
    grow20 = 7,
    evolve3 = 8,
    evolve15 = 9,
    sellAny20 = 10,
    sellWool10 = 11,
    sellMilk10 = 12,
    sellYarn5 = 13,
    sellCheese5 = 14,
    breed1 = 15,
    breed3 = 16,
    breed5 = 17,
};

}  // namespace ovandrel
