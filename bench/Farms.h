#pragma once

#include "BenchFarm.h"

namespace ovandrel::bench {

/// The one farm that the benchmarks share: the full farm, or one `scale` times as full. The game has process-wide
/// state, so only one farm is open at a time; asking for another closes the open one.
class Farms {
public:
    static constexpr int kRanch = 10;
    static constexpr int kBarn = 30;

    static BenchFarm& full(int scale = 1);
    /// How the full farm's first start went.
    static const BenchFarm::Arrival& firstArrival();
    static void close();
};

}  // namespace ovandrel::bench
