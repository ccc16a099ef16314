#pragma once

#include "base/Signal.h"

namespace ovandrel {

/// The reminders that call the player back, as the code beneath the farm controller knows them: after a change
/// that moves the next reminder (a sheep joins or leaves the farm, food is bought) it asks for them to be
/// scheduled again. The farm controller connects `reschedule`.
class Reminders {
public:
    static inline Signal<> reschedule;
};

}  // namespace ovandrel
