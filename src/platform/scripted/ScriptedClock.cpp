/*
 * Adds the seconds unchecked; a negative step would turn both clocks back.
 */
#include "platform/scripted/ScriptedClock.h"

namespace ovandrel {

void ScriptedClock::advance(double seconds) {
    now_ = now_.addSeconds(seconds);
    monotonic_ += seconds;
}

}  // namespace ovandrel
