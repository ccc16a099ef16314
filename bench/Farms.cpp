/*
 * Holds the shared farm in one function-local static and builds it on first demand, again whenever
 * another scale is asked for or after close().
 */
#include "Farms.h"

#include <memory>

namespace ovandrel::bench {
namespace {

struct Open {
    std::unique_ptr<BenchFarm> farm;
    int scale = 0;
    BenchFarm::Arrival firstArrival;
};

Open& open() {
    static Open farm;
    return farm;
}

}  // namespace

BenchFarm& Farms::full(int scale) {
    Open& current = open();
    if (current.farm && current.scale == scale) return *current.farm;
    // Closed first, because make_unique would otherwise build the new farm while the old one still
    // runs.
    current.farm.reset();
    current.farm = std::make_unique<BenchFarm>(kRanch * scale, kBarn * scale);
    current.scale = scale;
    if (scale == 1) current.firstArrival = current.farm->arrival();
    return *current.farm;
}

const BenchFarm::Arrival& Farms::firstArrival() {
    // Makes sure that the timings exist, which may close a farm of another scale.
    full();
    return open().firstArrival;
}

void Farms::close() {
    open().farm.reset();
}

}  // namespace ovandrel::bench
