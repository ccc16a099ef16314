#pragma once

#include "localserver/RequestTable.h"

namespace ovandrel {

/// The plots: "build" (land, construction, upgrade, demolition, cancellation, speed-up, workshop orders) and
/// "breed" (the breeding room's pairing and lamb, the altar's sacrifice).
class BuildRequests {
public:
    static void addTo(RequestTable& table);
};

}  // namespace ovandrel
