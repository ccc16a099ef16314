/*
 * Keeps pending calls in one list and walks it once per run, marking finished or cancelled entries
 * and erasing them only after the walk. Calls added meanwhile wait in a second list that joins the
 * first afterwards, so they are made in a later run at the earliest.
 */
#include "engine/TimedCalls.h"

#include <algorithm>

#include "engine/Component.h"

namespace ovandrel {

void TimedCalls::add(const Component& owner, Callback<> call, double due, float period) {
    // While the calls run, their list must not move, since one of them is being called.
    (running_ ? added_ : calls_).push_back({&owner, std::move(call), due, period, false});
}

bool TimedCalls::matches(const Call& call, const Component& owner, const Callback<>& which) const {
    return !call.done && call.owner == &owner && call.call && (!which || call.call.sameAs(which));
}

void TimedCalls::cancel(const Component& owner, const Callback<>& which) {
    for (auto* list : {&calls_, &added_}) {
        for (Call& call : *list) {
            if (matches(call, owner, which)) call.done = true;
        }
    }
}

bool TimedCalls::has(const Component& owner, const Callback<>& which) const {
    const auto match = [&](const Call& call) { return matches(call, owner, which); };
    return std::any_of(calls_.begin(), calls_.end(), match) || std::any_of(added_.begin(), added_.end(), match);
}

void TimedCalls::run(double now) {
    running_ = true;
    for (Call& call : calls_) {
        if (call.done || call.due > now) continue;
        if (!call.call) {
            call.done = true;
            continue;
        }
        if (call.period > 0) {
            // Counts from the due time and not from `now`, so the rhythm does not drift: due 10
            // with period 2, run at 10.5, is next due at 12. A call that is several periods late
            // catches up by one period a run.
            call.due += call.period;
        } else {
            // Marked before the call, so has() no longer reports it inside the called method.
            call.done = true;
        }
        Component::guarded(*call.owner, "a timed call", call.call);
    }
    running_ = false;
    std::erase_if(calls_, [](const Call& call) { return call.done || !call.call; });
    calls_.insert(calls_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
    added_.clear();
}

}  // namespace ovandrel
