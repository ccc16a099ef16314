#pragma once

#include "base/Signal.h"

namespace ovandrel {

/// What the shops tell the farm above them.
class ShopEvents {
public:
    /// A purchase changed what the player's reminders should say: a new sheep, or a food plan. The farm controller
    /// schedules them again.
    static inline Signal<> remindersChanged;
};

}  // namespace ovandrel
