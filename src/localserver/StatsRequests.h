#pragma once

#include "localserver/RequestTable.h"

namespace ovandrel {

/// Balances and counters: "statsUpdate", "item" (goods sold, decorations bought, items used), "exchange",
/// "sheepXp", "gallery", "trophy" and "achieve".
class StatsRequests {
public:
    static void addTo(RequestTable& table);
};

}  // namespace ovandrel
