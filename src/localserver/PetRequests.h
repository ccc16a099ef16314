#pragma once

#include "localserver/RequestTable.h"

namespace ovandrel {

/// The sheep: "pet" (shearing, milking, growing up, sickness, age, evolution, sale) and "drawPet" (a lamb from
/// the shop, on the odds of the offer paid for).
class PetRequests {
public:
    static void addTo(RequestTable& table);
};

}  // namespace ovandrel
