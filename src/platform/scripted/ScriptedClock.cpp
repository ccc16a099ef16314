#include "platform/scripted/ScriptedClock.h"

namespace ovandrel {

void ScriptedClock::advance(double seconds) {
    now_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds));
    monotonic_ += seconds;
}

}  // namespace ovandrel
